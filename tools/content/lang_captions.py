"""The caption clips of the level scenes that a caption cue sets to the player's language (levels 10
and 11), in the order of lang.KEYS. Importing this module adds them to lang.T."""

import lang

T_CAPTIONS = {
    # Level 10: the truck is about to blow up beside the young woman.
    "lv10_help": ["Please, somebody help me!", "أرجوكم، فليساعدني أحد!", "Au secours, aidez-moi !",
                  "Bitte, hilf mir doch jemand!", "Σας παρακαλώ, βοηθήστε με!", "Per favore, qualcuno mi aiuti!",
                  "Proszę, niech ktoś mi pomoże!", "Por favor, alguém me ajude!", "Пожалуйста, помогите мне!",
                  "Lütfen, biri bana yardım etsin!", "求求你们，谁来帮帮我！", "求求你們，誰來幫幫我！",
                  "Hjælp mig, nogen!", "お願い、誰か助けて！", "제발, 누가 나 좀 도와줘요!",
                  "Tolong, sesiapa bantu saya!", "¡Por favor, que alguien me ayude!", "Snälla, kan någon hjälpa mig!",
                  "Làm ơn, ai đó giúp tôi với!", "Alsjeblieft, help me iemand!", "Prosím, ať mi někdo pomůže!",
                  "कृपया, कोई मेरी मदद करो!", "Tolong, siapa pun bantu aku!", "ได้โปรด ใครก็ได้ช่วยฉันที!",
                  "Kérem, segítsen valaki!"],
    # Level 11: the boy has been heard through the megaphone.
    "lv11_heard": ["Now everyone can hear me!", "الآن يسمعني الجميع!", "Maintenant, tout le monde m'entend !",
                   "Jetzt hören mich alle!", "Τώρα με ακούνε όλοι!", "Ora tutti mi sentono!",
                   "Teraz wszyscy mnie słyszą!", "Agora todos me ouvem!", "Теперь меня все слышат!",
                   "Artık herkes beni duyuyor!", "现在大家都听见我了！", "現在大家都聽見我了！", "Nu kan alle høre mig!",
                   "これでみんなに聞こえる！", "이제 모두 내 말을 들어요!", "Sekarang semua orang dengar saya!",
                   "¡Ahora todos me oyen!", "Nu hör alla mig!", "Giờ thì mọi người nghe thấy tôi rồi!",
                   "Nu hoort iedereen me!", "Teď mě všichni slyší!", "अब सब मुझे सुन सकते हैं!",
                   "Sekarang semua orang mendengarku!", "ตอนนี้ทุกคนได้ยินฉันแล้ว!", "Most már mindenki hall engem!"],
}

for _k, _v in T_CAPTIONS.items():
    assert len(_v) == len(lang.KEYS), (_k, len(_v))
    lang.T.setdefault(_k, _v)
