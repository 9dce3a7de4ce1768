#pragma once
// The feedback mail's texts, one row per language in the order of the language table (state/languages.h).
// Only feedback_mail.cpp includes this.

#include <array>

#include "services/feedback_mail.h"

namespace qv::svc {

// clang-format off
inline constexpr std::array<MailTexts, 25> kMailTexts = {{
    {"Hello Dwk,", "Regarding Issue/Feedback",
     "Game: ", "For Version: ", "Write Your Issue : ", "For Level: ", "Comment : ",
     "Device OS : ", "Device Manufacturer : ", "Device Model : "},
    {"مرحبا Dwk,", "فيما يتعلق بمسألة أو ردود الفعل",
     "اللعبة: ", "للإصدار: ", "اكتب مشكلتك : ", "للمستوى: ", "تعليق : ",
     "نظام تشغيل الجهاز : ", "الشركة المصنعة للجهاز : ", "طراز الجهاز : "},
    {"bonjour Dwk,", "concernant le problème ou les commentaires",
     "Jeu : ", "Pour la version : ", "Décrivez votre problème : ", "Pour le niveau : ", "Commentaire : ",
     "Système de l'appareil : ", "Fabricant de l'appareil : ", "Modèle de l'appareil : "},
    {"Hallo Dwk,", "in Bezug auf Problem oder Feedback",
     "Spiel: ", "Für Version: ", "Beschreibe dein Problem : ", "Für Level: ", "Kommentar : ",
     "Betriebssystem des Geräts : ", "Hersteller des Geräts : ", "Modell des Geräts : "},
    {"γεια Dwk,", "σχετικά με την έκδοση ή την ανατροφοδότηση",
     "Παιχνίδι: ", "Για την έκδοση: ", "Γράψε το πρόβλημά σου : ", "Για το επίπεδο: ", "Σχόλιο : ",
     "Λειτουργικό σύστημα συσκευής : ", "Κατασκευαστής συσκευής : ", "Μοντέλο συσκευής : "},
    {"ciao Dwk,", "per quanto riguarda la questione o il feedback",
     "Gioco: ", "Per la versione: ", "Descrivi il problema : ", "Per il livello: ", "Commento : ",
     "Sistema operativo del dispositivo : ", "Produttore del dispositivo : ", "Modello del dispositivo : "},
    {"cześć Dwk,", "dotyczące problemu lub opinii",
     "Gra: ", "Dla wersji: ", "Opisz swój problem : ", "Dla poziomu: ", "Komentarz : ",
     "System urządzenia : ", "Producent urządzenia : ", "Model urządzenia : "},
    {"ola Dwk,", "sobre questão ou feedback",
     "Jogo: ", "Para a versão: ", "Descreva o seu problema : ", "Para o nível: ", "Comentário : ",
     "Sistema do dispositivo : ", "Fabricante do dispositivo : ", "Modelo do dispositivo : "},
    {"привет Dwk,", "относительно вопроса или обратной связи",
     "Игра: ", "Для версии: ", "Опишите проблему : ", "Для уровня: ", "Комментарий : ",
     "ОС устройства : ", "Производитель устройства : ", "Модель устройства : "},
    // The Turkish mail keeps the English prompt for the issue.
    {"merhaba Dwk,", "konu ile ilgili veya geribildirim",
     "Oyun: ", "Sürüm: ", "Write Your Issue : ", "Bölüm: ", "Yorum : ",
     "Cihaz işletim sistemi : ", "Cihaz üreticisi : ", "Cihaz modeli : "},
    {"你好Dwk,", "关于问题或反馈",
     "游戏: ", "版本: ", "请写下您的问题 : ", "关卡: ", "备注 : ",
     "设备系统 : ", "设备制造商 : ", "设备型号 : "},
    {"你好Dwk,", "關於問題或反饋",
     "遊戲: ", "版本: ", "請寫下您的問題 : ", "關卡: ", "備註 : ",
     "裝置系統 : ", "裝置製造商 : ", "裝置型號 : "},
    {"Hello Dwk,", "vedrørende spørgsmål eller feedback",
     "Spil: ", "Til version: ", "Beskriv dit problem : ", "Til bane: ", "Kommentar : ",
     "Enhedens styresystem : ", "Enhedens producent : ", "Enhedens model : "},
    {"こんにちはDwk,", "問題やフィードバックに関して",
     "ゲーム: ", "バージョン: ", "問題を書いてください : ", "レベル: ", "コメント : ",
     "端末のOS : ", "端末のメーカー : ", "端末のモデル : "},
    // The Korean greeting names no one.
    {"안녕하십니까?,", "문제 또는 피드백 관련",
     "게임: ", "버전: ", "문제를 적어 주세요 : ", "레벨: ", "의견 : ",
     "기기 OS : ", "기기 제조사 : ", "기기 모델 : "},
    {"hello Dwk,", "mengenai isu atau maklum balas",
     "Permainan: ", "Untuk Versi: ", "Tulis Isu Anda : ", "Untuk Tahap: ", "Komen : ",
     "OS Peranti : ", "Pengeluar Peranti : ", "Model Peranti : "},
    {"hola Dwk,", "con respecto a la cuestión o comentarios",
     "Juego: ", "Para la versión: ", "Describe tu problema : ", "Para el nivel: ", "Comentario : ",
     "Sistema del dispositivo : ", "Fabricante del dispositivo : ", "Modelo del dispositivo : "},
    {"hej Dwk,", "angående problem eller feedback",
     "Spel: ", "För version: ", "Beskriv ditt problem : ", "För nivå: ", "Kommentar : ",
     "Enhetens OS : ", "Enhetens tillverkare : ", "Enhetens modell : "},
    {"xin chào Dwk,", "về vấn đề hoặc phản hồi",
     "Trò chơi: ", "Phiên bản: ", "Mô tả vấn đề của bạn : ", "Màn chơi: ", "Nhận xét : ",
     "Hệ điều hành thiết bị : ", "Nhà sản xuất thiết bị : ", "Mẫu thiết bị : "},
    {"hallo Dwk,", "over kwestie of feedback",
     "Spel: ", "Voor versie: ", "Beschrijf je probleem : ", "Voor level: ", "Opmerking : ",
     "Besturingssysteem van het apparaat : ", "Fabrikant van het apparaat : ", "Model van het apparaat : "},
    {"ahoj Dwk,", "týkající se problému nebo zpětné vazby",
     "Hra: ", "Pro verzi: ", "Popište svůj problém : ", "Pro úroveň: ", "Komentář : ",
     "Systém zařízení : ", "Výrobce zařízení : ", "Model zařízení : "},
    {"हैलो Dwk,", "मुद्दे / प्रतिक्रिया के बारे में",
     "गेम: ", "संस्करण के लिए: ", "अपनी समस्या लिखें : ", "स्तर के लिए: ", "टिप्पणी : ",
     "डिवाइस ओएस : ", "डिवाइस निर्माता : ", "डिवाइस मॉडल : "},
    {"halo Dwk,", "mengenai masalah atau masukan",
     "Game: ", "Untuk Versi: ", "Tulis Masalah Anda : ", "Untuk Level: ", "Komentar : ",
     "OS Perangkat : ", "Produsen Perangkat : ", "Model Perangkat : "},
    {"สวัสดี Dwk,", "เกี่ยวกับปัญหาหรือข้อเสนอแนะ",
     "เกม: ", "สำหรับเวอร์ชัน: ", "เขียนปัญหาของคุณ : ", "สำหรับด่าน: ", "ความคิดเห็น : ",
     "ระบบปฏิบัติการของอุปกรณ์ : ", "ผู้ผลิตอุปกรณ์ : ", "รุ่นอุปกรณ์ : "},
    {"szia Dwk,", "probléma vagy visszajelzés ügyében",
     "Játék: ", "Verzió: ", "Írd le a problémát : ", "Pálya: ", "Megjegyzés : ",
     "Eszköz operációs rendszere : ", "Eszköz gyártója : ", "Eszköz modellje : "},
}};
// clang-format on

} // namespace qv::svc
