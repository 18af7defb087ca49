"""What the tutorial says, in every language. Of three lines or more, the first is a heading."""

WORDS = {
    "headphones": {
        "en": "Put on your headphones",
        "ja": "ヘッドホンをつけてください",
        "zh": "请戴上耳机",
    },
    "by ear": {
        "en": "The dead come out of the dark, and you will hear them before you see them.\n"
              "Left, right or straight ahead: your ears tell you where.",
        "ja": "亡者は闇の中からやって来ます。姿より先に、音が届きます。\n"
              "左か、右か、正面か。耳で方向を確かめましょう。",
        "zh": "亡者从黑暗中走来，未见其形，先闻其声。\n"
              "左边、右边还是正前方？用耳朵来判断。",
    },
    "listen": {
        "en": "1. Listen\n"
              "Dragging steps draw near.\n"
              "Too far to strike yet.\n"
              "The first comes from ahead.",
        "ja": "1. 聞く\n"
              "足音が近づいてきます。\n"
              "まだ刃は届きません。\n"
              "最初は正面から来ます。",
        "zh": "1. 倾听\n"
              "拖沓的脚步渐渐靠近，\n"
              "此时还砍不到它。\n"
              "第一只来自正前方。",
    },
    "wait": {
        "en": "2. Wait for the snarl\n"
              "Now it is within reach,\n"
              "and about to bite.",
        "ja": "2. うなり声を待つ\n"
              "うなったら間合いの中。\n"
              "すぐに噛みついてきます。",
        "zh": "2. 等它嘶吼\n"
              "嘶吼说明它已近身，\n"
              "马上就要咬人。",
    },
    "swipe": {
        "en": "3. Swipe\n"
              "Slash over 150 where you hear\n"
              "it. With the Dagger, only the\n"
              "first 300 of a swipe cut.",
        "ja": "3. スワイプ\n"
              "音のする所を、150より長く\n"
              "斬ります。短剣が斬れるのは、\n"
              "振り始めの300までです。",
        "zh": "3. 滑动\n"
              "在声音所在的区域滑动超过150。\n"
              "用匕首时，每次滑动\n"
              "只有前300能砍中。",
    },
    "five": {
        "en": "They come from five directions",
        "ja": "亡者は五つの方向から来ます",
        "zh": "它们会从五个方向袭来",
    },
    "bands": {
        "en": "Swipe the part of the screen that the sound comes from.",
        "ja": "画面の、音が聞こえてくるあたりをスワイプしましょう。",
        "zh": "声音来自哪里，就在屏幕的哪里滑动。",
    },
    "drill": {
        "en": "One at a time, from left to right. Listen!",
        "ja": "左から右へ、一体ずつ来ます。耳を澄まして！",
        "zh": "从左到右，一次一只。仔细听！",
    },
    "stamina": {
        "en": "Stamina\n"
              "Every swipe tires you.\n"
              "At zero you cannot slash.",
        "ja": "スタミナ\n"
              "振るたびに減ります。\n"
              "尽きると斬れません。",
        "zh": "体力\n"
              "每次挥砍都会消耗，\n"
              "耗尽后无法攻击。",
    },
    "weapon": {
        "en": "Weapon\n"
              "Tap here to take\n"
              "another in hand.",
        "ja": "武器\n"
              "ここをタップして\n"
              "持ち替えます。",
        "zh": "武器\n"
              "点击这里\n"
              "即可更换。",
    },
    "health": {
        "en": "Health\n"
              "Every bite takes some.\n"
              "At zero the game is over.",
        "ja": "体力\n"
              "噛まれると減ります。\n"
              "尽きるとゲームオーバー。",
        "zh": "生命\n"
              "被咬就会减少，\n"
              "耗尽则游戏结束。",
    },
    "wear": {
        "en": "Wear\n"
              "Each swipe wears your weapon until it\n"
              "breaks. Buy spares in the shop.",
        "ja": "耐久度\n"
              "武器は振るたびに傷み、やがて壊れます。\n"
              "ショップで予備を買いましょう。",
        "zh": "耐久\n"
              "武器每挥一次都会磨损，直至损坏。\n"
              "记得去商店购买备用武器。",
    },
    "reach": {
        "en": "Reach\n"
              "A swipe cuts only as far as its trail.\n"
              "Better weapons reach farther.",
        "ja": "リーチ\n"
              "斬れるのは軌跡が続くところまで。\n"
              "良い武器ほど長く届きます。",
        "zh": "攻击距离\n"
              "只有刀光所及之处才能砍中。\n"
              "武器越好，距离越长。",
    },
    "ready": {
        "en": "You are ready.\n"
              "Trust your ears.",
        "ja": "準備はできました。\n"
              "自分の耳を信じて。",
        "zh": "你已准备就绪。\n"
              "相信自己的耳朵。",
    },
}
