"""The game services' and the cloud save's clips on the shell document: the upload indicator saveMc, the
login popup, the retrieve popup RT_POP, the sync popup SYNC_POP with its confirmation box, the sliding
notice RS_POP; and the leaderboard view that the game-services client shows over everything."""

import math

import lang
from qpk import box, caption, child, plain_caption, shape_symbol, text_field
from shell_packages import add_doc_child, localised_button

EVERY = [1, 15]

# text id -> 25 translations in the order of lang.KEYS
TEXTS = {
    "cs_signed_in": ["Signed in", "تم تسجيل الدخول", "Connecté", "Angemeldet", "Συνδέθηκες", "Accesso eseguito",
                     "Zalogowano", "Sessão iniciada", "Вход выполнен", "Giriş yapıldı", "已登录", "已登入",
                     "Logget ind", "サインインしました", "로그인됨", "Telah log masuk", "Sesión iniciada", "Inloggad",
                     "Đã đăng nhập", "Ingelogd", "Přihlášeno", "साइन इन हो गया", "Sudah masuk",
                     "ลงชื่อเข้าใช้แล้ว", "Bejelentkezve"],
    "cs_signed_out": ["Signed out", "تم تسجيل الخروج", "Déconnecté", "Abgemeldet", "Αποσυνδέθηκες", "Disconnesso",
                      "Wylogowano", "Sessão terminada", "Выход выполнен", "Çıkış yapıldı", "已退出登录", "已登出",
                      "Logget ud", "サインアウトしました", "로그아웃됨", "Telah log keluar", "Sesión cerrada",
                      "Utloggad", "Đã đăng xuất", "Uitgelogd", "Odhlášeno", "साइन आउट हो गया", "Sudah keluar",
                      "ออกจากระบบแล้ว", "Kijelentkezve"],
    "cs_restored": ["Cloud save restored", "تمت استعادة الحفظ السحابي", "Sauvegarde cloud restaurée",
                    "Cloud-Spielstand geladen", "Η αποθήκευση cloud επανήλθε", "Salvataggio cloud ripristinato",
                    "Przywrócono zapis z chmury", "Jogo da nuvem restaurado", "Сохранение из облака восстановлено",
                    "Bulut kaydı geri yüklendi", "已恢复云存档", "已還原雲端存檔", "Skygem gendannet",
                    "クラウドのセーブを復元しました", "클라우드 저장을 복원했습니다", "Simpanan awan dipulihkan",
                    "Partida en la nube restaurada", "Molnsparning återställd", "Đã khôi phục bản lưu đám mây",
                    "Cloudopslag hersteld", "Uložení z cloudu obnoveno", "क्लाउड सेव बहाल हो गया",
                    "Simpanan cloud dipulihkan", "กู้คืนเซฟจากคลาวด์แล้ว", "Felhőmentés visszaállítva"],
    "cs_login_text": ["Sign in to keep your progress in the cloud and see the leaderboard.",
                      "سجّل الدخول لحفظ تقدمك في السحابة ورؤية لوحة المتصدرين.",
                      "Connecte-toi pour garder ta progression dans le cloud et voir le classement.",
                      "Melde dich an, um deinen Fortschritt in der Cloud zu sichern und die Bestenliste zu sehen.",
                      "Συνδέσου για να κρατάς την πρόοδό σου στο cloud και να βλέπεις την κατάταξη.",
                      "Accedi per salvare i tuoi progressi nel cloud e vedere la classifica.",
                      "Zaloguj się, aby zapisać postępy w chmurze i zobaczyć ranking.",
                      "Inicia sessão para guardar o teu progresso na nuvem e ver o placar.",
                      "Войди, чтобы хранить прогресс в облаке и видеть рейтинг.",
                      "İlerlemeni bulutta saklamak ve sıralamayı görmek için giriş yap.",
                      "登录即可将进度保存到云端并查看排行榜。", "登入即可將進度保存到雲端並查看排行榜。",
                      "Log ind for at gemme dine fremskridt i skyen og se ranglisten.",
                      "サインインすると進行状況をクラウドに保存し、ランキングを見られます。",
                      "로그인하면 진행 상황을 클라우드에 저장하고 순위표를 볼 수 있습니다.",
                      "Log masuk untuk simpan kemajuan anda di awan dan lihat papan mata.",
                      "Inicia sesión para guardar tu progreso en la nube y ver la clasificación.",
                      "Logga in för att spara dina framsteg i molnet och se topplistan.",
                      "Đăng nhập để lưu tiến trình lên đám mây và xem bảng xếp hạng.",
                      "Log in om je voortgang in de cloud te bewaren en de ranglijst te zien.",
                      "Přihlas se, abys měl postup uložený v cloudu a viděl žebříček.",
                      "अपनी प्रगति क्लाउड में रखने और लीडरबोर्ड देखने के लिए साइन इन करें।",
                      "Masuk untuk menyimpan kemajuanmu di cloud dan melihat papan skor.",
                      "ลงชื่อเข้าใช้เพื่อเก็บความคืบหน้าไว้บนคลาวด์และดูกระดานผู้นำ",
                      "Jelentkezz be, hogy az előrehaladásod a felhőben legyen, és lásd a ranglistát."],
    "cs_sign_in": ["Sign in", "تسجيل الدخول", "Se connecter", "Anmelden", "Σύνδεση", "Accedi", "Zaloguj",
                   "Iniciar sessão", "Войти", "Giriş yap", "登录", "登入", "Log ind", "サインイン", "로그인",
                   "Log masuk", "Iniciar sesión", "Logga in", "Đăng nhập", "Inloggen", "Přihlásit", "साइन इन",
                   "Masuk", "ลงชื่อเข้าใช้", "Bejelentkezés"],
    "cs_retrieving": ["Looking for your cloud save...", "جارٍ البحث عن حفظك السحابي...",
                      "Recherche de ta sauvegarde cloud...", "Cloud-Spielstand wird gesucht...",
                      "Αναζήτηση της αποθήκευσης cloud...", "Ricerca del salvataggio cloud...",
                      "Szukam zapisu w chmurze...", "A procurar o teu jogo na nuvem...", "Ищем сохранение в облаке...",
                      "Bulut kaydın aranıyor...", "正在查找云存档...", "正在尋找雲端存檔...", "Leder efter dit skygem...",
                      "クラウドのセーブを探しています...", "클라우드 저장을 찾는 중...", "Mencari simpanan awan anda...",
                      "Buscando tu partida en la nube...", "Letar efter din molnsparning...",
                      "Đang tìm bản lưu đám mây...", "Je cloudopslag wordt gezocht...", "Hledám uložení v cloudu...",
                      "आपका क्लाउड सेव खोजा जा रहा है...", "Mencari simpanan cloud-mu...",
                      "กำลังค้นหาเซฟบนคลาวด์...", "Felhőmentés keresése..."],
    "cs_failed": ["The cloud save could not be reached. Please try again later.",
                  "تعذر الوصول إلى الحفظ السحابي. حاول مرة أخرى لاحقًا.",
                  "Impossible d'accéder à la sauvegarde cloud. Réessaie plus tard.",
                  "Der Cloud-Spielstand ist nicht erreichbar. Versuche es später erneut.",
                  "Δεν ήταν δυνατή η πρόσβαση στην αποθήκευση cloud. Δοκίμασε ξανά αργότερα.",
                  "Impossibile raggiungere il salvataggio cloud. Riprova più tardi.",
                  "Nie udało się połączyć z zapisem w chmurze. Spróbuj później.",
                  "Não foi possível aceder ao jogo na nuvem. Tenta mais tarde.",
                  "Не удалось получить сохранение из облака. Попробуй позже.",
                  "Bulut kaydına ulaşılamadı. Lütfen daha sonra tekrar dene.",
                  "无法访问云存档，请稍后再试。", "無法存取雲端存檔，請稍後再試。",
                  "Skygemmet kunne ikke nås. Prøv igen senere.",
                  "クラウドのセーブに接続できませんでした。後でもう一度お試しください。",
                  "클라우드 저장에 연결할 수 없습니다. 나중에 다시 시도하세요.",
                  "Simpanan awan tidak dapat dicapai. Sila cuba lagi nanti.",
                  "No se pudo acceder a la partida en la nube. Inténtalo más tarde.",
                  "Molnsparningen gick inte att nå. Försök igen senare.",
                  "Không thể truy cập bản lưu đám mây. Vui lòng thử lại sau.",
                  "De cloudopslag is niet bereikbaar. Probeer het later opnieuw.",
                  "Uložení v cloudu není dostupné. Zkus to prosím později.",
                  "क्लाउड सेव तक नहीं पहुँचा जा सका। कृपया बाद में फिर कोशिश करें।",
                  "Simpanan cloud tidak dapat dijangkau. Coba lagi nanti.",
                  "ไม่สามารถเข้าถึงเซฟบนคลาวด์ได้ โปรดลองอีกครั้งภายหลัง",
                  "A felhőmentés nem érhető el. Próbáld újra később."],
    "cs_title": ["Cloud save", "الحفظ السحابي", "Sauvegarde cloud", "Cloud-Spielstand", "Αποθήκευση cloud",
                 "Salvataggio cloud", "Zapis w chmurze", "Jogo na nuvem", "Облачное сохранение", "Bulut kaydı",
                 "云存档", "雲端存檔", "Skygem", "クラウドセーブ", "클라우드 저장", "Simpanan awan",
                 "Partida en la nube", "Molnsparning", "Lưu đám mây", "Cloudopslag", "Uložení v cloudu",
                 "क्लाउड सेव", "Simpanan cloud", "เซฟบนคลาวด์", "Felhőmentés"],
    "cs_manual": ["Choose the progress you want to keep.", "اختر التقدم الذي تريد الاحتفاظ به.",
                  "Choisis la progression à garder.", "Wähle, welchen Fortschritt du behalten möchtest.",
                  "Διάλεξε ποια πρόοδο θέλεις να κρατήσεις.", "Scegli quali progressi tenere.",
                  "Wybierz postęp, który chcesz zachować.", "Escolhe o progresso que queres manter.",
                  "Выбери, какой прогресс оставить.", "Saklamak istediğin ilerlemeyi seç.", "请选择要保留的进度。",
                  "請選擇要保留的進度。", "Vælg de fremskridt, du vil beholde.", "残したい進行状況を選んでください。",
                  "유지할 진행 상황을 선택하세요.", "Pilih kemajuan yang ingin anda simpan.",
                  "Elige el progreso que quieres conservar.", "Välj vilka framsteg du vill behålla.",
                  "Chọn tiến trình bạn muốn giữ.", "Kies welke voortgang je wilt houden.",
                  "Vyber postup, který chceš zachovat.", "वह प्रगति चुनें जिसे आप रखना चाहते हैं।",
                  "Pilih kemajuan yang ingin kamu simpan.", "เลือกความคืบหน้าที่ต้องการเก็บไว้",
                  "Válaszd ki, melyik előrehaladást tartod meg."],
    "cs_ahead": ["Your cloud save has more progress than this device.", "حفظك السحابي فيه تقدم أكثر من هذا الجهاز.",
                 "Ta sauvegarde cloud est plus avancée que cet appareil.",
                 "Dein Cloud-Spielstand ist weiter als dieses Gerät.",
                 "Η αποθήκευση cloud έχει περισσότερη πρόοδο από αυτή τη συσκευή.",
                 "Il salvataggio cloud è più avanti di questo dispositivo.",
                 "Zapis w chmurze ma większy postęp niż to urządzenie.",
                 "O teu jogo na nuvem tem mais progresso do que este aparelho.",
                 "В облачном сохранении больше прогресса, чем на этом устройстве.",
                 "Bulut kaydında bu cihazdan daha fazla ilerleme var.", "你的云存档进度比本设备更多。",
                 "你的雲端存檔進度比本裝置更多。", "Dit skygem er længere fremme end denne enhed.",
                 "クラウドのセーブの方がこの端末より進んでいます。", "클라우드 저장이 이 기기보다 더 진행되었습니다.",
                 "Simpanan awan anda lebih maju daripada peranti ini.",
                 "Tu partida en la nube tiene más progreso que este dispositivo.",
                 "Din molnsparning har kommit längre än den här enheten.",
                 "Bản lưu đám mây có nhiều tiến trình hơn thiết bị này.", "Je cloudopslag is verder dan dit apparaat.",
                 "Uložení v cloudu je dál než toto zařízení.", "आपके क्लाउड सेव में इस डिवाइस से ज़्यादा प्रगति है।",
                 "Simpanan cloud-mu lebih maju daripada perangkat ini.", "เซฟบนคลาวด์มีความคืบหน้ามากกว่าอุปกรณ์นี้",
                 "A felhőmentésed előrébb tart, mint ez az eszköz."],
    "cs_cloud": ["Cloud", "السحابة", "Cloud", "Cloud", "Cloud", "Cloud", "Chmura", "Nuvem", "Облако", "Bulut", "云端",
                 "雲端", "Sky", "クラウド", "클라우드", "Awan", "Nube", "Moln", "Đám mây", "Cloud", "Cloud", "क्लाउड",
                 "Cloud", "คลาวด์", "Felhő"],
    "cs_device": ["This device", "هذا الجهاز", "Cet appareil", "Dieses Gerät", "Αυτή η συσκευή", "Questo dispositivo",
                  "To urządzenie", "Este aparelho", "Это устройство", "Bu cihaz", "本设备", "本裝置", "Denne enhed",
                  "この端末", "이 기기", "Peranti ini", "Este dispositivo", "Den här enheten", "Thiết bị này",
                  "Dit apparaat", "Toto zařízení", "यह डिवाइस", "Perangkat ini", "อุปกรณ์นี้", "Ez az eszköz"],
    "cs_levels": ["Levels", "المراحل", "Niveaux", "Level", "Επίπεδα", "Livelli", "Poziomy", "Níveis", "Уровни",
                  "Bölümler", "关卡", "關卡", "Baner", "レベル", "레벨", "Tahap", "Niveles", "Nivåer", "Màn chơi",
                  "Levels", "Úrovně", "स्तर", "Level", "ด่าน", "Pályák"],
    "cs_heaven": ["Heaven", "الجنة", "Paradis", "Himmel", "Παράδεισος", "Paradiso", "Niebo", "Céu", "Рай", "Cennet",
                  "天堂", "天堂", "Himmel", "天国", "천국", "Syurga", "Cielo", "Himmel", "Thiên đường", "Hemel", "Nebe",
                  "स्वर्ग", "Surga", "สวรรค์", "Mennyország"],
    "cs_hell": ["Hell", "الجحيم", "Enfer", "Hölle", "Κόλαση", "Inferno", "Piekło", "Inferno", "Ад", "Cehennem", "地狱",
                "地獄", "Helvede", "地獄", "지옥", "Neraka", "Infierno", "Helvete", "Địa ngục", "Hel", "Peklo", "नरक",
                "Neraka", "นรก", "Pokol"],
    "cs_question": ["Which saved game do you want to keep?", "أي حفظ تريد الاحتفاظ به؟",
                    "Quelle sauvegarde veux-tu garder ?", "Welchen Spielstand möchtest du behalten?",
                    "Ποια αποθήκευση θέλεις να κρατήσεις;", "Quale salvataggio vuoi tenere?",
                    "Który zapis chcesz zachować?", "Que jogo guardado queres manter?", "Какое сохранение оставить?",
                    "Hangi kaydı saklamak istiyorsun?", "你想保留哪个存档？", "你想保留哪個存檔？",
                    "Hvilket gem vil du beholde?", "どちらのセーブを残しますか？", "어떤 저장을 유지하시겠습니까?",
                    "Simpanan mana yang ingin anda kekalkan?", "¿Qué partida quieres conservar?",
                    "Vilken sparning vill du behålla?", "Bạn muốn giữ bản lưu nào?", "Welke opslag wil je houden?",
                    "Které uložení chceš zachovat?", "आप कौन-सा सेव रखना चाहते हैं?",
                    "Simpanan mana yang ingin kamu pertahankan?", "คุณต้องการเก็บเซฟใดไว้?",
                    "Melyik mentést szeretnéd megtartani?"],
    "cs_use_cloud": ["Use cloud save", "استخدم الحفظ السحابي", "Utiliser le cloud", "Cloud-Stand nehmen",
                     "Χρήση cloud", "Usa il cloud", "Użyj chmury", "Usar a nuvem", "Взять из облака",
                     "Bulutu kullan", "使用云存档", "使用雲端存檔", "Brug skygem", "クラウドを使う", "클라우드 사용",
                     "Guna simpanan awan", "Usar la nube", "Använd molnet", "Dùng bản đám mây", "Cloud gebruiken",
                     "Použít cloud", "क्लाउड सेव लें", "Pakai cloud", "ใช้เซฟคลาวด์", "Felhő használata"],
    "cs_keep_device": ["Keep this device", "احتفظ بهذا الجهاز", "Garder cet appareil", "Gerät behalten",
                       "Κράτα τη συσκευή", "Tieni questo", "Zostaw to urządzenie", "Manter este", "Оставить это",
                       "Bu cihazı koru", "保留本设备", "保留本裝置", "Behold enheden", "この端末を残す",
                       "이 기기 유지", "Kekalkan peranti ini", "Conservar este", "Behåll enheten",
                       "Giữ thiết bị này", "Dit apparaat houden", "Ponechat zařízení", "यह डिवाइस रखें",
                       "Pertahankan ini", "เก็บอุปกรณ์นี้", "Ez maradjon"],
    "cs_sure": ["Are you sure?", "هل أنت متأكد؟", "Tu es sûr ?", "Bist du sicher?", "Είσαι σίγουρος;", "Sei sicuro?",
                "Na pewno?", "Tens a certeza?", "Ты уверен?", "Emin misin?", "确定吗？", "確定嗎？", "Er du sikker?",
                "よろしいですか？", "확실합니까?", "Anda pasti?", "¿Estás seguro?", "Är du säker?", "Bạn chắc chứ?",
                "Weet je het zeker?", "Jsi si jistý?", "क्या आप निश्चित हैं?", "Kamu yakin?", "แน่ใจหรือไม่?",
                "Biztos vagy benne?"],
    "cs_sure_local": ["The cloud save will be replaced by this device's progress.",
                      "سيُستبدل الحفظ السحابي بتقدم هذا الجهاز.",
                      "La sauvegarde cloud sera remplacée par la progression de cet appareil.",
                      "Der Cloud-Spielstand wird durch den Fortschritt dieses Geräts ersetzt.",
                      "Η αποθήκευση cloud θα αντικατασταθεί από την πρόοδο αυτής της συσκευής.",
                      "Il salvataggio cloud sarà sostituito dai progressi di questo dispositivo.",
                      "Zapis w chmurze zostanie zastąpiony postępem z tego urządzenia.",
                      "O jogo na nuvem será substituído pelo progresso deste aparelho.",
                      "Облачное сохранение будет заменено прогрессом этого устройства.",
                      "Bulut kaydı bu cihazdaki ilerlemeyle değiştirilecek.", "云存档将被本设备的进度替换。",
                      "雲端存檔將被本裝置的進度取代。", "Skygemmet bliver erstattet af denne enheds fremskridt.",
                      "クラウドのセーブがこの端末の進行状況で置き換えられます。",
                      "클라우드 저장이 이 기기의 진행 상황으로 바뀝니다.",
                      "Simpanan awan akan digantikan dengan kemajuan peranti ini.",
                      "La partida en la nube se sustituirá por el progreso de este dispositivo.",
                      "Molnsparningen ersätts med framstegen på den här enheten.",
                      "Bản lưu đám mây sẽ được thay bằng tiến trình của thiết bị này.",
                      "De cloudopslag wordt vervangen door de voortgang van dit apparaat.",
                      "Uložení v cloudu nahradí postup z tohoto zařízení.",
                      "क्लाउड सेव को इस डिवाइस की प्रगति से बदल दिया जाएगा।",
                      "Simpanan cloud akan diganti dengan kemajuan perangkat ini.",
                      "เซฟบนคลาวด์จะถูกแทนที่ด้วยความคืบหน้าของอุปกรณ์นี้",
                      "A felhőmentést felülírja ennek az eszköznek az előrehaladása."],
    "cs_sure_cloud": ["This device's progress will be replaced by the cloud save.",
                      "سيُستبدل تقدم هذا الجهاز بالحفظ السحابي.",
                      "La progression de cet appareil sera remplacée par la sauvegarde cloud.",
                      "Der Fortschritt dieses Geräts wird durch den Cloud-Spielstand ersetzt.",
                      "Η πρόοδος αυτής της συσκευής θα αντικατασταθεί από την αποθήκευση cloud.",
                      "I progressi di questo dispositivo saranno sostituiti dal salvataggio cloud.",
                      "Postęp z tego urządzenia zostanie zastąpiony zapisem z chmury.",
                      "O progresso deste aparelho será substituído pelo jogo na nuvem.",
                      "Прогресс этого устройства будет заменён облачным сохранением.",
                      "Bu cihazdaki ilerleme bulut kaydıyla değiştirilecek.", "本设备的进度将被云存档替换。",
                      "本裝置的進度將被雲端存檔取代。", "Denne enheds fremskridt bliver erstattet af skygemmet.",
                      "この端末の進行状況がクラウドのセーブで置き換えられます。",
                      "이 기기의 진행 상황이 클라우드 저장으로 바뀝니다.",
                      "Kemajuan peranti ini akan digantikan dengan simpanan awan.",
                      "El progreso de este dispositivo se sustituirá por la partida en la nube.",
                      "Framstegen på den här enheten ersätts med molnsparningen.",
                      "Tiến trình của thiết bị này sẽ được thay bằng bản lưu đám mây.",
                      "De voortgang van dit apparaat wordt vervangen door de cloudopslag.",
                      "Postup z tohoto zařízení nahradí uložení z cloudu.",
                      "इस डिवाइस की प्रगति को क्लाउड सेव से बदल दिया जाएगा।",
                      "Kemajuan perangkat ini akan diganti dengan simpanan cloud.",
                      "ความคืบหน้าของอุปกรณ์นี้จะถูกแทนที่ด้วยเซฟบนคลาวด์",
                      "Ennek az eszköznek az előrehaladását felülírja a felhőmentés."],
    "cs_lb_levels": ["Levels completed", "المراحل المكتملة", "Niveaux terminés", "Geschaffte Level",
                     "Ολοκληρωμένα επίπεδα", "Livelli completati", "Ukończone poziomy", "Níveis concluídos",
                     "Пройдено уровней", "Tamamlanan bölümler", "已完成关卡", "已完成關卡", "Gennemførte baner",
                     "クリアしたレベル", "완료한 레벨", "Tahap selesai", "Niveles completados", "Klarade nivåer",
                     "Màn đã hoàn thành", "Voltooide levels", "Dokončené úrovně", "पूरे किए गए स्तर", "Level selesai",
                     "ด่านที่ผ่านแล้ว", "Teljesített pályák"],
}

for _k, _v in TEXTS.items():
    assert len(_v) == len(lang.KEYS), (_k, len(_v))
    assert _k not in lang.T or lang.T[_k] == _v, _k
lang.T.update(TEXTS)

# The localised clips of the sync popup that the code sends to the language's frame when it opens.
SYNC_TEXTS = ["txt1", "txt2", "txt3", "txt4", "lbl_levels", "lbl_heaven", "lbl_hell"]


def close_x(q):
    return q.add("cs_close_x", {"frames": 1, "shape": box(64, 64, "#d9432f", "#ffffff", kind="ellipse"),
                                "children": [child("t", text_field(q, "cs_close_x_txt", 50, 50, 34, "#ffffff", "X",
                                                                   bold=True))]})


def spinner(q):
    """Twelve frames of a dot going round; frame 1 rests."""
    dot = shape_symbol(q, "cs_spin_dot", 22, 22, "#ffffff", kind="ellipse")
    keys = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        keys.append({"frame": i + 1, "x": round(36 * math.cos(a), 2), "y": round(36 * math.sin(a), 2)})
    return q.add("cs_spinner", {"frames": 12, "actions": {"1": ["stop"]},
                                "shape": box(96, 96, "#00000000", "#6f8fcf", kind="ellipse"),
                                "children": [child("dot", dot, 36, 0, keys=keys)]})


def dialog(q, name, w, h, children, fill="#1c2f4f", line="#8fd3ff"):
    """A popup of two frames: the first rests (its code hides and wires it), the second goes back to the
    first, which makes its texts follow the language."""
    kids = [child("dim", "popup_dim"), child("box", shape_symbol(q, name + "_box", w, h, fill, line=line, r=28))]
    return q.add(name, {"frames": 2, "actions": {"1": ["stop"], "2": [{"gotoAndStop": 1}]},
                        "children": kids + children})


def upload_indicator(q):
    arrow = q.add("cs_arrow", {"frames": 1, "shape": box(12, 22, "#ffffff", kind="box")})
    mc = q.add("cs_save_anim", {"frames": 16, "actions": {"1": ["stop"]},
                                "children": [child("arrow", arrow, 0, 0,
                                                   keys=[{"frame": 1, "y": 3, "alpha": 1},
                                                         {"frame": 2, "y": 8, "alpha": 0.3},
                                                         {"frame": 16, "y": -10, "alpha": 1}])]})
    return q.add("saveMc_sym", {"frames": 1, "mouseEnabled": False, "mouseChildren": False,
                                "shape": box(90, 50, "#2f6fb5", "#ffffff", r=22),
                                "children": [child("mc", mc, 0, 0)]})


def login_popup(q):
    star = q.add("cs_gplay", {"frames": 1, "shape": box(90, 90, "#2faa5a", "#ffffff", kind="ellipse"),
                              "children": [child("t", text_field(q, "cs_gplay_txt", 70, 70, 48, "#ffffff", ">",
                                                                 bold=True))]})
    btn_label = plain_caption(q, "cs_sign_in_caption", "cs_sign_in", 260, 60, 30, "#103010", True)
    login_btn = q.add("cs_login_btn", {"frames": 1, "shape": box(300, 84, "#7ed36b", "#ffffff", r=28),
                                       "children": [child("txt1", btn_label)]})
    name = dialog(q, "loginpopup_sym", 700, 420, [
        child("gplay", star, 0, -120),
        child("lgbtn", shape_symbol(q, "cs_login_stripe", 560, 6, "#7ed36b", kind="box"), 0, -60),
        child("txt1", plain_caption(q, "cs_login_caption", "cs_login_text", 620, 100, 30), 0, 10),
        child("loginBtn", login_btn, 0, 130),
        child("closeBtn", close_x(q), 330, -190),
    ], fill="#1f3b2f", line="#b3ffc7")
    q.require(name, children=["loginBtn", "loginBtn.txt1", "closeBtn", "txt1", "gplay", "lgbtn"])
    return name


def retrieve_popup(q):
    name = dialog(q, "RT_POP_sym", 700, 380, [
        child("pros", spinner(q), 0, -70),
        child("txt1", plain_caption(q, "cs_retrieving_caption", "cs_retrieving", 620, 90, 32), 0, 70),
        child("txt2", plain_caption(q, "cs_failed_caption", "cs_failed", 620, 110, 30), 0, 70),
        child("btnClose", close_x(q), 330, -170),
    ])
    q.require(name, children=["pros", "txt1", "txt2", "btnClose"])
    return name


def sync_popup(q):
    # Frame 1 for the player's own check, frame 2 when a background save found the cloud ahead.
    q.add("cloud_alert_sym", {"frames": 2, "actions": {"1": ["stop"]}, "children": [
        child("txt2", plain_caption(q, "cs_manual_caption", "cs_manual", 860, 50, 28, "#ffe066"), frames=1),
        child("txt2", plain_caption(q, "cs_ahead_caption", "cs_ahead", 860, 50, 28, "#ffb0a0"), frames=2)]})
    q.add("cs_sure_sym", {"frames": 2, "actions": {"1": ["stop"]}, "children": [
        child("txt2", plain_caption(q, "cs_sure_local_caption", "cs_sure_local", 560, 90, 28), frames=1),
        child("txt2", plain_caption(q, "cs_sure_cloud_caption", "cs_sure_cloud", 560, 90, 28), frames=2)]})

    def answer(name, text_id, fill):
        cap = plain_caption(q, "cs_%s_caption" % text_id, text_id, 180, 60, 30, "#202020", True)
        return q.add(name, {"frames": 1, "shape": box(200, 76, fill, "#ffffff", r=26), "children": [child("txt1", cap)]})

    alert = q.add("cs_alert_sym", {"frames": 1, "children": [
        child("dim", "popup_dim"),
        child("box", shape_symbol(q, "cs_alert_box", 660, 380, "#3b1f2f", line="#ffb3c7", r=28)),
        child("txt1", plain_caption(q, "cs_sure_caption", "cs_sure", 600, 60, 38, "#ffffff", True), 0, -120),
        child("sure_txt", "cs_sure_sym", 0, -20),
        child("yes", answer("cs_yes_btn", "yes", "#7ed36b"), -130, 110),
        child("no", answer("cs_no_btn", "no", "#d3d3d3"), 130, 110)]})
    q.require(alert, children=["txt1", "sure_txt", "yes.txt1", "no.txt1"])

    def count(name):
        return text_field(q, name, 180, 44, 30, "#ffffff", "0", bold=True)

    coin = q.add("cs_coin_icon", {"frames": 1, "shape": box(40, 40, "#ffd36b", "#8a5a00", kind="ellipse")})
    heart = q.add("cs_heart_icon", {"frames": 1, "shape": box(40, 36, "#ff4d6d", "#ffffff", kind="ellipse")})
    rows = [-95, -45, 5, 55, 105]
    label_x, cloud_x, local_x = -200, 110, 320
    children = [
        child("txt1", plain_caption(q, "cs_title_caption", "cs_title", 700, 60, 42, "#ffffff", True), 0, -275),
        child("cloud_alert", "cloud_alert_sym", 0, -215),
        child("txt2", plain_caption(q, "cs_cloud_caption", "cs_cloud", 200, 44, 30, "#8fd3ff", True), cloud_x, -150),
        child("txt3", plain_caption(q, "cs_device_caption", "cs_device", 220, 44, 30, "#b6ff8f", True), local_x,
              -150),
        child("lbl_levels", plain_caption(q, "cs_levels_caption", "cs_levels", 300, 44, 28), label_x, rows[0]),
        child("lbl_heaven", plain_caption(q, "cs_heaven_caption", "cs_heaven", 300, 44, 28), label_x, rows[1]),
        child("lbl_hell", plain_caption(q, "cs_hell_caption", "cs_hell", 300, 44, 28), label_x, rows[2]),
        child("coin", coin, label_x, rows[3]),
        child("heart", heart, label_x, rows[4]),
        child("lvl_count", count("cs_count_lvl"), cloud_x, rows[0]),
        child("heaven_count", count("cs_count_heaven"), cloud_x, rows[1]),
        child("hell_count", count("cs_count_hell"), cloud_x, rows[2]),
        child("coin_count", count("cs_count_coin"), cloud_x, rows[3]),
        child("life_count", count("cs_count_life"), cloud_x, rows[4]),
        child("lvl_count_local", count("cs_count_lvl_l"), local_x, rows[0]),
        child("heaven_count_local", count("cs_count_heaven_l"), local_x, rows[1]),
        child("hell_count_local", count("cs_count_hell_l"), local_x, rows[2]),
        child("coin_count_local", count("cs_count_coin_l"), local_x, rows[3]),
        child("life_count_local", count("cs_count_life_l"), local_x, rows[4]),
        child("txt4", plain_caption(q, "cs_question_caption", "cs_question", 760, 50, 28, "#ffe066"), 0, 165),
        child("LoadcloudSave", localised_button(q, "cs_use_cloud_btn", "cs_use_cloud", 330, 80, "#8fd3ff",
                                                "#0b2340", 26, "#ffffff"), -190, 245),
        child("LoadlocalSave", localised_button(q, "cs_keep_device_btn", "cs_keep_device", 330, 80, "#b6ff8f",
                                                "#103010", 26, "#ffffff"), 190, 245),
        child("btnClose", close_x(q), 440, -280),
        child("alert", alert, 0, 0),
    ]
    name = dialog(q, "SYNC_POP_sym", 960, 660, children)
    q.require(name, children=[c["name"] for c in children if c["name"] not in ("coin", "heart")] + [
        "cloud_alert", "alert.sure_txt", "alert.yes", "alert.no"])
    return name


def notice(q):
    texts = [("signin_txt", "cs_signed_in"), ("signout_txt", "cs_signed_out"), ("restore_txt", "cs_restored")]
    kids = [child(n, plain_caption(q, "cs_%s_caption" % n, t, 520, 60, 32, "#ffffff", True)) for n, t in texts]
    name = q.add("RS_POP_sym", {"frames": 1, "mouseEnabled": False, "mouseChildren": False,
                                "shape": box(580, 100, "#1f4d2f", "#9fffb0", r=30), "children": kids})
    q.require(name, children=[n for n, _ in texts])
    return name


def leaderboard_view(q):
    """The game-services client's own leaderboard screen (the stand-in shows it over the whole stage)."""
    q.add("games_leaderboard_view", {
        "frames": 1, "shape": box(1280, 768, "#ee0b1430", kind="box", x=0, y=0),
        "children": [
            child("panel", shape_symbol(q, "cs_lb_panel", 640, 460, "#1d2b52", line="#ffe066", r=30), 640, 384),
            child("title", caption(q, "leaderboard", 560, 70, 48, "#ffe066", True), 640, 220),
            child("what", caption(q, "cs_lb_levels", 560, 50, 30), 640, 320),
            child("score_txt", text_field(q, "cs_lb_score", 300, 110, 96, "#ffffff", "-", bold=True), 640, 420),
            child("close_btn", close_x(q), 930, 180),
        ],
        # Made after the language is chosen: its captions show it from the start.
        "actions": {"1": ["stop"]},
    })
    q.require("games_leaderboard_view", children=["score_txt", "close_btn", "title", "what"])


def build(pkgs):
    q = pkgs["Quorvane"]
    leaderboard_view(q)
    # The indicator rests just off the right edge and slides in while an upload runs, in the strip under
    # the lowest controls of every screen (the map's world button ends at y 705).
    add_doc_child(pkgs, child("saveMc", upload_indicator(q), 1346.25, 738, frames=EVERY), layer="popup")
    add_doc_child(pkgs, child("loginpopup", login_popup(q), 640, 384, frames=EVERY, visible=False), layer="popup")
    add_doc_child(pkgs, child("RT_POP", retrieve_popup(q), 640, 384, frames=EVERY, visible=False), layer="popup")
    add_doc_child(pkgs, child("SYNC_POP", sync_popup(q), 640, 384, frames=EVERY, visible=False), layer="popup")
    add_doc_child(pkgs, child("RS_POP", notice(q), 640, -200, frames=EVERY, visible=False), layer="popup")
