"""The story's twenty pages in every language. Each is written to the sound that its comment names."""

PAGES = (
    {  # 1: a message arrives
        "en": "The ninth night without power. My phone, almost dead, lights up.\n"
              "It is Mio, my sister.\n"
              "“I’m alive. Follow the lanterns.”",
        "ja": "停電して九日目の夜。充電の切れかけた携帯が、ふいに光った。\n"
              "姉のミオからだった。\n"
              "「生きてる。提灯をたどって」",
        "zh": "停电的第九夜，快没电的手机忽然亮了。\n"
              "是姐姐美绪。\n"
              "“我还活着。跟着灯笼走。”",
    },
    {  # 2: running
        "en": "I take a knife and I run.\n"
              "For eleven years I tuned pianos. Now I listen for dragging feet,\n"
              "and for breath that has gone out of tune.",
        "ja": "ナイフをつかんで、走り出す。\n"
              "十一年、ピアノの調律をしてきた。\n"
              "いま聞き分けるのは、引きずる足音と、調子の狂った息だ。",
        "zh": "我抓起一把刀，冲出门去。\n"
              "我给钢琴调了十一年的音。\n"
              "如今要分辨的，是拖沓的脚步和走了调的呼吸。",
    },
    {  # 3: an iron door opens
        "en": "The first lantern hangs at the floodgate. Red paper, one crooked rib:\n"
              "she never could bend bamboo.\n"
              "I put my shoulder to the iron door.",
        "ja": "最初の提灯は水門に下がっていた。赤い紙に、ゆがんだ骨が一本。\n"
              "姉は昔から竹を曲げるのが下手だった。\n"
              "僕は鉄の扉を肩で押し開けた。",
        "zh": "第一盏灯笼挂在水闸旁。红纸，一根歪斜的竹骨——\n"
              "她从小就弯不好竹篾。\n"
              "我用肩膀顶开了铁门。",
    },
    {  # 4: walking
        "en": "In the tunnel there are only my footsteps.\n"
              "When we were small and I was afraid of the dark,\n"
              "she walked ahead of me, humming, so I would know where to go.",
        "ja": "トンネルには、自分の足音だけが響く。\n"
              "幼いころ、暗闇を怖がる僕の少し前を、姉は鼻歌を歌って歩いた。\n"
              "僕が道に迷わないように。",
        "zh": "隧道里只有我自己的脚步声。\n"
              "小时候我怕黑，她总是走在前面哼着歌，\n"
              "好让我知道该往哪儿走。",
    },
    {  # 5: walking
        "en": "I come up in Market Street. Lanterns, all the way up the hill.\n"
              "Beneath them the dead stand with their faces lifted,\n"
              "as if trying to remember a festival.",
        "ja": "市場通りに出た。坂の上まで、提灯が続いている。\n"
              "その下で、亡者たちが顔を上げて立っていた。\n"
              "いつかの祭りを思い出そうとするように。",
        "zh": "走出隧道便是集市街，灯笼一路挂上山坡。\n"
              "亡者们在灯下仰着脸，\n"
              "仿佛在努力回想某年的灯会。",
    },
    {  # 6: a wooden door opens
        "en": "Father’s workshop. The door still creaks in B flat.\n"
              "All his paper is gone. On the bench, a note:\n"
              "“The light holds them, but not for long. Keep moving.”",
        "ja": "父の工房。戸は今もシのフラットできしむ。\n"
              "紙は一枚も残っていない。作業台に書き置きがあった。\n"
              "「灯りで足止めできる。でも少しだけ。止まらないで」",
        "zh": "父亲的作坊。木门的吱呀声还是降B调。\n"
              "灯笼纸一张不剩，工作台上留着字条：\n"
              "“灯光能拖住它们，但拖不久。别停下。”",
    },
    {  # 7: walking
        "en": "Each lantern bears a number, counting down towards the harbour.\n"
              "There must be two hundred.\n"
              "Who hangs two hundred lanterns for one brother?",
        "ja": "提灯にはひとつずつ番号があり、港へ向かって減っていく。\n"
              "二百はあるだろう。\n"
              "弟ひとりのために、二百も吊るすものだろうか。",
        "zh": "每盏灯笼上都写着数字，越靠近港口就越小。\n"
              "少说也有两百盏。\n"
              "谁会为了一个弟弟，挂上两百盏灯？",
    },
    {  # 8: walking
        "en": "On the bridge, footprints in the ash. Boots. Slippers. A child’s shoes.\n"
              "She sent that message to every patient in the clinic’s book.\n"
              "I am only the last to come.",
        "ja": "橋に積もった灰に、足跡があった。長靴、スリッパ、子どもの靴。\n"
              "姉は診療所の名簿の全員に、あの知らせを送ったのだ。\n"
              "僕はその最後のひとりだった。",
        "zh": "桥上的灰烬里满是脚印：靴子、拖鞋，还有童鞋。\n"
              "原来那条消息，她发给了诊所名册上的每一个人。\n"
              "我只是来得最晚的那个。",
    },
    {  # 9: a phone vibrates
        "en": "The phone shivers one last time.\n"
              "“The boat leaves at dawn. Stop at the clinic first, top floor.”\n"
              "I type “Where are you?” The screen goes black.",
        "ja": "携帯が、最後にもう一度震えた。\n"
              "「船は夜明けに出る。先に診療所の最上階へ寄って」\n"
              "「どこにいる？」と打ったところで、画面が消えた。",
        "zh": "手机最后震动了一次。\n"
              "“船天亮就开。先去一趟诊所，顶楼。”\n"
              "我刚打出“你在哪儿”，屏幕就黑了。",
    },
    {  # 10: running up stairs
        "en": "Six floors, and they are on the stairs behind me.\n"
              "I take the steps three at a time, shouting her name.\n"
              "At the top, a light is burning.",
        "ja": "六階まで。やつらが階段を追ってくる。\n"
              "姉の名を叫びながら、二段飛ばしで駆け上がる。\n"
              "いちばん上に、灯りがひとつ見えた。",
        "zh": "六层楼，它们就追在身后。\n"
              "我喊着她的名字，一步跨上三级台阶。\n"
              "顶楼亮着一盏灯。",
    },
    {  # 11: silence
        "en": "No one. A bloodied bandage, a small bottle, another note.\n"
              "“The last dose. It’s yours, in case you are bitten.\n"
              "Don’t look for me. Don’t argue.”",
        "ja": "誰もいない。血のついた包帯と、小さな瓶と、また書き置き。\n"
              "「最後の一本。噛まれたときのために、あんたにあげる。\n"
              "捜さないで。口答えはなし」",
        "zh": "没有人。只有带血的绷带、一只小药瓶，和又一张字条。\n"
              "“最后一剂，留给你，万一被咬就喝。\n"
              "别来找我。不许顶嘴。”",
    },
    {  # 12: a window breaks
        "en": "The window bursts. I snatch the bottle and climb to the roof.\n"
              "To the left, her lanterns run down to the sea.\n"
              "Far to the right, one burns alone in the bell tower.",
        "ja": "窓が砕け散った。瓶をつかみ、屋上へ逃れる。\n"
              "左には、海まで続く提灯の列。\n"
              "はるか右の鐘楼に、ぽつんとひとつ、灯りがあった。",
        "zh": "窗户轰然碎裂。我抓起药瓶，爬上屋顶。\n"
              "左边，她的灯笼一路通向大海。\n"
              "右边很远的钟楼上，孤零零地亮着一盏。",
    },
    {  # 13: running
        "en": "Left is the boat, and morning, and the rest of my life.\n"
              "I run to the right.",
        "ja": "左へ行けば、船がある。朝がある。この先の人生がある。\n"
              "僕は右へ走った。",
        "zh": "往左，是船，是天亮，是我的余生。\n"
              "我向右跑去。",
    },
    {  # 14: walking
        "en": "No lanterns here. I shut my eyes and walk.\n"
              "A hundred throats are groaning in the dark,\n"
              "and one of them is keeping a tune.",
        "ja": "ここに提灯はない。目を閉じて歩く。\n"
              "闇の中で、百の喉がうめいている。\n"
              "そのうちのひとつだけが、旋律をなぞっていた。",
        "zh": "这里没有灯笼。我闭上眼睛往前走。\n"
              "黑暗里有上百个喉咙在呻吟，\n"
              "其中有一个，还哼着调子。",
    },
    {  # 15: a door is broken down
        "en": "The tower door is barred from the inside.\n"
              "“Go away,” says what is left of her voice.\n"
              "It takes three kicks.",
        "ja": "鐘楼の扉には、内側からかんぬきが掛かっていた。\n"
              "「来ないで」と、変わり果てた姉の声がした。\n"
              "三度蹴ると、扉は破れた。",
        "zh": "钟楼的门从里面闩上了。\n"
              "“走开。”那声音已经不太像她。\n"
              "我踹了三脚，门破了。",
    },
    {  # 16: a bite
        "en": "I hear the steps. I hear the snarl. I know exactly where to strike.\n"
              "I let the knife fall.\n"
              "Her teeth close on my arm.",
        "ja": "足音が聞こえる。うなり声が聞こえる。どこを斬ればいいかも分かる。\n"
              "僕はナイフを手放した。\n"
              "姉の歯が、腕に食い込んだ。",
        "zh": "我听见脚步，听见嘶吼，清楚该往哪里挥刀。\n"
              "我松开了手里的刀。\n"
              "她的牙齿咬进了我的手臂。",
    },
    {  # 17: silence
        "en": "I hold on to her and hum the old song, barely a sound.\n"
              "Slowly her jaw loosens. “You’re flat,” she whispers.\n"
              "One bottle. Two of us.",
        "ja": "姉を抱きしめ、声にならない声で、あの歌を口ずさむ。\n"
              "あごの力がゆっくり抜けた。「音、外れてる」と姉がささやく。\n"
              "瓶は一本。僕らはふたり。",
        "zh": "我抱紧她，用几乎听不见的声音哼起那首歌。\n"
              "她慢慢松了口，轻声说：“你跑调了。”\n"
              "药只有一瓶，人却有两个。",
    },
    {  # 18: drinking
        "en": "We always split everything: sweets, chores, the blame.\n"
              "“Don’t argue,” I tell her.\n"
              "She drinks half. I drink the rest.",
        "ja": "お菓子も、手伝いも、叱られるのも、いつも半分こだった。\n"
              "「口答えはなし」と、今度は僕が言う。\n"
              "姉が半分飲み、残りを僕が飲んだ。",
        "zh": "糖果、家务、挨骂，我们从小什么都是一人一半。\n"
              "“不许顶嘴。”这回轮到我说。\n"
              "她喝了一半，我喝下剩下的一半。",
    },
    {  # 19: running
        "en": "The sky is turning grey. I take her on my back and run\n"
              "down the road she lit for everyone but herself.\n"
              "Lantern three. Lantern two. Lantern one.",
        "ja": "空が白みはじめた。姉を背負って走る。\n"
              "姉が、自分以外のみんなのために灯した道を。\n"
              "提灯の番号は、三、二、一。",
        "zh": "天色渐白。我背起她，\n"
              "跑过那条她为所有人点亮、唯独没算上自己的路。\n"
              "三号灯笼，二号灯笼，一号灯笼。",
    },
    {  # 20: silence
        "en": "Half a dose was enough to live on. It did not save her eyes.\n"
              "So on the far shore I walk a little ahead of her, humming,\n"
              "so she will know where to go.",
        "ja": "半分の薬で、命は助かった。けれど姉の目は戻らなかった。\n"
              "だから向こう岸では、僕が少し前を、鼻歌を歌って歩く。\n"
              "姉が道に迷わないように。",
        "zh": "半剂药保住了性命，却没能保住她的眼睛。\n"
              "所以到了对岸，换我走在前面哼着歌，\n"
              "好让她知道该往哪儿走。",
    },
)
