#pragma once
// The shell's public fields, declared once. The defaults, the save record's read-back and write, and
// the automation driver's `get` all read this table.
//
// X(type, name, default, persistence)
//   type:        Int (32-bit, a stored fraction is cut, overflow wraps), Uint, Number, Boolean, String,
//                Array or Object (kept as shared values, so an in-place change reaches the record).
//   persistence: Restored  - saved under its own name and copied back at start-up;
//                SavedOnly - saved under its own name, never copied back;
//                Memory    - not persisted.

#define QV_SHELL_FIELDS(X)                                                                                   \
    /* coins and hearts */                                                                                   \
    X(Int, totalCoins, 10, Restored)                                                                         \
    X(Int, LifeFill_1, 0, Restored)                                                                          \
    X(Int, LifeFill_2, 0, Restored)                                                                          \
    X(Int, LifeFill_3, 0, Restored)                                                                          \
    X(Int, LifeFill_4, 0, Restored)                                                                          \
    X(Int, LifeFill_5, 0, Restored)                                                                          \
    X(Int, LifeFill_Count, 0, Restored)                                                                      \
    /* progress */                                                                                           \
    X(Array, arrWaitingRemove, qv::state::defaultWaitingRemove(), Restored)                                  \
    X(Array, StarArray, qv::state::zeroLevelArray(), Restored)                                               \
    X(Int, SstarCount, 0, Restored)                                                                          \
    X(Int, StarBox_Count, 3, Restored)                                                                       \
    X(Boolean, levelComplete, false, Restored)                                                               \
    X(Boolean, lskipvar, false, Restored)                                                                    \
    X(Int, Tut_level, 0, Restored)                                                                           \
    X(Int, LearderValue, 0, Restored)                                                                        \
    X(Int, LeaderVal_Heaven, 0, Restored)                                                                    \
    X(Int, LeaderVal_Hell, 0, Restored)                                                                      \
    X(Array, LevelBonusNo, qv::state::blankArray(), Restored)                                                \
    X(Array, LevelBonusNo_1, qv::state::blankArray(), Restored)                                              \
    X(Int, ssst, 0, Restored)                                                                                \
    X(Int, caseLevel, 0, Restored)                                                                           \
    X(Array, arrcurrentLevel, qv::state::blankArray(), Restored)                                             \
    X(Array, arrcurrentLevel2, qv::state::blankArray(), Restored)                                            \
    X(Boolean, Tutorial_Var, false, Restored)                                                                \
    X(Boolean, Tut_var, false, Restored)                                                                     \
    /* hints and gifts */                                                                                    \
    X(Array, ZSarrShownHint, qv::rt::Value::newArray(), Restored)                                            \
    X(Int, claimstr, 0, Restored)                                                                            \
    X(Uint, RewardStance, 0, Restored)                                                                       \
    X(Boolean, isGiftBoxAvaiable, false, Restored)                                                           \
    X(Boolean, GofferTimeFinish, true, Restored)                                                             \
    X(Number, GsaveTime, 0.0, Restored)                                                                      \
    X(Number, GtaotalRtime, 86401.0, SavedOnly)                                                              \
    /* economy: the purchase waiting for coins, the shop's argument, the next gift, the gift tick */         \
    X(Int, sselectedState, 0, Memory)                                                                        \
    X(Int, selectedState, 0, Memory)                                                                         \
    X(Number, RandomBonus, 0.0, Memory)                                                                      \
    X(Boolean, GiftInterval, false, Memory)                                                                  \
    /* language and sound */                                                                                 \
    X(String, Language, "english", Restored)                                                                 \
    X(String, Langstr, "", Restored)                                                                         \
    X(Boolean, LangPanelSaw, false, Restored)                                                                \
    X(Boolean, effctsound, true, Restored)                                                                   \
    X(Boolean, bgsoundon, true, Restored)                                                                    \
    /* launches and first-run flags */                                                                       \
    X(Uint, SessionNumber, 1, Restored)                                                                      \
    X(Boolean, ReadPrivacy, false, Restored)                                                                 \
    X(Boolean, IEntered, false, Restored)                                                                    \
    X(Boolean, GameOpened, false, Restored)                                                                  \
    X(Boolean, StoryRead, false, Restored)                                                                   \
    X(Int, currarr, 1, Restored)                                                                             \
    X(Boolean, Rate_Now, false, Restored)                                                                    \
    X(Int, starRating, 0, Restored)                                                                          \
    X(Boolean, IsUpdateClicked, false, Restored)                                                             \
    X(Boolean, RewardShown, false, Restored)                                                                 \
    X(Boolean, CloudCheck1, false, Restored)                                                                 \
    X(Number, LastShownPromo, 0.0, Restored)                                                                 \
    X(String, CurChange, "1", Restored)                                                                      \
    X(Boolean, isNotificationDenied, false, Restored)                                                        \
    /* new-release promotion and the leave-the-game prompt */                                                \
    X(String, ChangeID, "", Memory)                                                                          \
    X(String, PromoURL, "", Memory)                                                                          \
    X(String, PromoGameName, "", Memory)                                                                     \
    X(String, MyAirID, "", Memory)                                                                           \
    X(String, UrlSGet1, "", Memory)                                                                          \
    /* shared, not persisted */                                                                              \
    X(Int, walkNO, 0, Memory)                                                                                \
    X(Int, starCount, 0, Memory)                                                                             \
    X(Boolean, MenuVar, false, Memory)                                                                       \
    X(Boolean, LevelVar, false, Memory)                                                                      \
    X(Int, GN, 0, Memory)                                                                                    \
    X(Int, completedLevels, 0, Memory)                                                                       \
    X(Int, completedLevels_1, 0, Memory)                                                                     \
    X(Int, completedLevels_2, 0, Memory)                                                                     \
    X(Number, OfflineFileCount, 20.0, Memory)                                                                \
    X(Number, OfflineFileCount2, 95.0, Memory)                                                               \
    X(String, srcUrl, "", Memory)                                                                            \
    X(String, path, "", Memory)                                                                              \
    X(String, urlstr, "", Memory)                                                                            \
    X(Array, CoinArr, qv::rt::Value::newArray(), Memory)                                                     \
    X(String, CurrentVer, "", Memory)                                                                        \
    X(String, version, "", Memory)                                                                           \
    X(String, ver_bit, "", Memory)                                                                           \
    X(String, version1, "", Memory)                                                                          \
    /* start-up chain */                                                                                     \
    X(Int, Exit_count, 0, Memory)                                                                            \
    X(String, _urlStr, "", Memory)                                                                           \
    X(Boolean, firstTime, false, Memory)                                                                     \
    X(Int, CurMore, 0, Memory)                                                                               \
    X(String, PromoAirID, "", Memory)                                                                        \
    X(Int, PromoRange, 0, Memory)                                                                            \
    X(Boolean, videoB1, false, Memory)                                                                       \
    X(Boolean, isSignInFailed, true, Memory)                                                                 \
    X(Boolean, isConnectedToGames, false, Memory)                                                            \
    X(Boolean, isAutoCheck, false, Memory)                                                                   \
    X(Boolean, LoadAndSave, false, Memory)                                                                   \
    X(Boolean, isSaving, false, Memory)                                                                      \
    X(Boolean, isLoading, false, Memory)                                                                     \
    X(Int, CloudCoinCount, 0, Memory)                                                                        \
    X(Int, CloudLevelCount, 0, Memory)                                                                       \
    X(Int, CloudHeveanCount, 0, Memory)                                                                      \
    X(Int, CloudHellCount, 0, Memory)                                                                        \
    X(Int, CloudLifeCount, 0, Memory)                                                                        \
    X(Int, CloudOrLocal, 0, Memory)                                                                          \
    X(Boolean, IWantToSeeVideoNow, false, Memory)                                                            \
    X(String, CurLvl, "", Memory)                                                                            \
    X(String, MyOS, "", Memory)                                                                              \
    X(String, MyManufacturer, "", Memory)                                                                    \
    X(String, MyModel, "", Memory)                                                                           \
    X(String, MyMess, "", Memory)                                                                            \
    X(String, GameName, "", Memory)                                                                          \
    X(String, subj, "", Memory)                                                                              \
    X(String, MySpecs, "", Memory)                                                                           \
    X(Int, EFFNO, -1, Memory)                                                                                \
    X(Boolean, isXmlComplete, false, Memory)                                                                 \
    /* adverts, network monitor and push */                                                                  \
    X(String, appID, "", Memory)                                                                             \
    X(String, Rewaredvideoads, "", Memory)                                                                   \
    X(Boolean, isNetworkFailed, false, Memory)
