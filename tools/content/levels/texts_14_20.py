"""Caption texts of levels 17, 19 and 20, in the order of lang.KEYS. Importing this module adds them
to lang.T, so that the caption builders find them."""

import lang

T_14_20 = {
    # level 17: the locked door
    "l17_no_grip": ["It does not hold!", "لا يثبت!", "Ça ne tient pas !", "Das hält nicht!", "Δεν κρατάει!",
                    "Non tiene!", "To nie trzyma!", "Não segura!", "Не держится!", "Tutmuyor!", "抓不住！",
                    "抓不住！", "Den holder ikke!", "引っかからない！", "안 걸려!", "Tak lekat!", "¡No aguanta!",
                    "Det håller inte!", "Không bám được!", "Het houdt niet!", "Nedrží to!", "यह टिकता नहीं!",
                    "Tidak menahan!", "ไม่ติดเลย!", "Nem tart!"],
    "l17_open": ["The door is open!", "الباب مفتوح!", "La porte est ouverte !", "Die Tür ist offen!",
                 "Η πόρτα άνοιξε!", "La porta è aperta!", "Drzwi są otwarte!", "A porta abriu!", "Дверь открыта!",
                 "Kapı açıldı!", "门开了！", "門開了！", "Døren er åben!", "ドアが開いた！", "문이 열렸어!",
                 "Pintu terbuka!", "¡La puerta se abrió!", "Dörren är öppen!", "Cửa mở rồi!", "De deur is open!",
                 "Dveře jsou otevřené!", "दरवाज़ा खुल गया!", "Pintunya terbuka!", "ประตูเปิดแล้ว!", "Nyitva az ajtó!"],
    "l17_hurry": ["Hurry up!", "أسرع!", "Vite !", "Schnell!", "Γρήγορα!", "Presto!", "Szybko!", "Depressa!",
                  "Скорее!", "Acele et!", "快点！", "快點！", "Skynd dig!", "急いで！", "서둘러!", "Cepat!", "¡Rápido!",
                  "Skynda!", "Nhanh lên!", "Schiet op!", "Pospěš!", "जल्दी करो!", "Cepat!", "เร็วเข้า!", "Siess!"],
    "l17_late": ["Too late...", "فات الأوان...", "Trop tard...", "Zu spät...", "Πολύ αργά...", "Troppo tardi...",
                 "Za późno...", "Tarde demais...", "Слишком поздно...", "Çok geç...", "太晚了……", "太晚了……",
                 "For sent...", "遅すぎた…", "너무 늦었어...", "Terlambat...", "Demasiado tarde...", "För sent...",
                 "Muộn rồi...", "Te laat...", "Pozdě...", "बहुत देर हो गई...", "Terlambat...", "สายไปแล้ว...",
                 "Túl késő..."],
    "l17_shut": ["The door stays shut.", "يبقى الباب مغلقًا.", "La porte reste fermée.", "Die Tür bleibt zu.",
                 "Η πόρτα μένει κλειστή.", "La porta resta chiusa.", "Drzwi zostają zamknięte.",
                 "A porta continua fechada.", "Дверь осталась закрытой.", "Kapı kapalı kaldı.", "门还是关着。",
                 "門還是關著。", "Døren bliver lukket.", "ドアは閉まったまま。", "문이 닫혀 있어.",
                 "Pintu tetap tertutup.", "La puerta sigue cerrada.", "Dörren förblir stängd.",
                 "Cửa vẫn đóng.", "De deur blijft dicht.", "Dveře zůstaly zavřené.", "दरवाज़ा बंद ही रहा।",
                 "Pintu tetap tertutup.", "ประตูยังปิดอยู่", "Az ajtó zárva marad."],
    # level 19: the combine-first message
    "l19_combine": ["Combine two objects first!", "اجمع غرضين أولًا!", "Combine d'abord deux objets !",
                    "Kombiniere zuerst zwei Dinge!", "Συνδύασε πρώτα δύο αντικείμενα!",
                    "Prima unisci due oggetti!", "Najpierw połącz dwa przedmioty!", "Junta primeiro dois objetos!",
                    "Сначала соедини два предмета!", "Önce iki nesneyi birleştir!", "先把两个物品合在一起！",
                    "先把兩個物品合在一起！", "Sæt først to ting sammen!", "まず二つを組み合わせよう！",
                    "먼저 두 물건을 합쳐요!", "Gabungkan dua objek dahulu!", "¡Primero combina dos objetos!",
                    "Sätt ihop två saker först!", "Hãy ghép hai đồ vật trước!", "Combineer eerst twee dingen!",
                    "Nejdřív spoj dva předměty!", "पहले दो चीज़ें जोड़ें!", "Gabungkan dua benda dulu!",
                    "รวมสองชิ้นก่อนนะ!", "Előbb kapcsolj össze két tárgyat!"],
    # level 20: the hungry dog
    "l20_hungry": ["The dog looks hungry!", "الكلب يبدو جائعًا!", "Le chien a l'air affamé !",
                   "Der Hund sieht hungrig aus!", "Ο σκύλος μοιάζει πεινασμένος!", "Il cane sembra affamato!",
                   "Pies wygląda na głodnego!", "O cão parece ter fome!", "Собака выглядит голодной!",
                   "Köpek aç görünüyor!", "这只狗好像饿了！", "這隻狗好像餓了！", "Hunden ser sulten ud!",
                   "犬はお腹が空いてそう！", "개가 배고파 보여!", "Anjing itu nampak lapar!",
                   "¡El perro parece hambriento!", "Hunden ser hungrig ut!", "Con chó trông đói quá!",
                   "De hond lijkt honger te hebben!", "Pes vypadá hladově!", "कुत्ता भूखा लगता है!",
                   "Anjingnya tampak lapar!", "หมาดูหิวมาก!", "A kutya éhesnek tűnik!"],
    "l20_smoke": ["I can't see a thing!", "لا أرى شيئًا!", "Je ne vois rien !", "Ich sehe nichts!",
                  "Δεν βλέπω τίποτα!", "Non vedo niente!", "Nic nie widzę!", "Não vejo nada!", "Ничего не вижу!",
                  "Hiçbir şey göremiyorum!", "什么都看不见！", "什麼都看不見！", "Jeg kan ikke se noget!",
                  "何も見えない！", "아무것도 안 보여!", "Saya tak nampak apa-apa!", "¡No veo nada!",
                  "Jag ser ingenting!", "Không thấy gì cả!", "Ik zie niets!", "Nic nevidím!", "कुछ दिखाई नहीं देता!",
                  "Aku tidak bisa melihat apa-apa!", "มองไม่เห็นอะไรเลย!", "Semmit sem látok!"],
    "l20_good_dog": ["Good dog!", "كلب مطيع!", "Gentil chien !", "Braver Hund!", "Καλό σκυλάκι!", "Bravo cane!",
                     "Dobry piesek!", "Bom cão!", "Хороший пёс!", "Aferin köpek!", "好狗狗！", "好狗狗！",
                     "God hund!", "いい子だ！", "착한 강아지!", "Anjing yang baik!", "¡Buen perro!", "Duktig hund!",
                     "Chó ngoan!", "Brave hond!", "Hodný pes!", "अच्छा कुत्ता!", "Anjing pintar!", "หมาดี!",
                     "Jó kutya!"],
    "l20_no_play": ["He doesn't want to play!", "لا يريد أن يلعب!", "Il ne veut pas jouer !", "Er will nicht spielen!",
                    "Δεν θέλει να παίξει!", "Non vuole giocare!", "On nie chce się bawić!", "Ele não quer brincar!",
                    "Он не хочет играть!", "Oynamak istemiyor!", "它不想玩！", "牠不想玩！", "Den vil ikke lege!",
                    "遊びたくないみたい！", "놀고 싶지 않대!", "Dia tak mahu bermain!", "¡No quiere jugar!",
                    "Han vill inte leka!", "Nó không muốn chơi!", "Hij wil niet spelen!", "Nechce si hrát!",
                    "वह खेलना नहीं चाहता!", "Dia tidak mau main!", "มันไม่อยากเล่น!", "Nem akar játszani!"],
}

for _k, _v in T_14_20.items():
    assert len(_v) == 25, (_k, len(_v))
    lang.T.setdefault(_k, _v)
