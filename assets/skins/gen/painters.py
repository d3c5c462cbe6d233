"""The painters of the skin pictures. Each painter draws one picture of a
fixed layout; the skin's ini addresses the same rectangles, so a layout
change here goes with a change of the rectangles there (the sketches below
give them)."""
from PIL import Image, ImageDraw

import icons
from skinpaint import Cell, Sheet, coverage, draw_text, keyed, mix, shadow

# --- form frame ---------------------------------------------------------------
#   0        40                          180        300
#   +--------+---------------------------+----------+  0
#   | caption text (8..182)             [_][#][x]   |     buttons 28 x 22 at y 5
#   +--------+---------------------------+----------+  32
#   |        client 1,32 .. 299,199                 |
#   +--------+---------------------------+----------+  192
#   +--------+---------------------------+----------+  200
FRAME_W, FRAME_H, CAPTION_H, RADIUS = 300, 200, 32, 8


def frame(t, inactive=False):
    c = Cell(FRAME_W, FRAME_H, t["window"])
    top, bottom = ((t["caption_inactive_top"], t["caption_inactive_bottom"]) if inactive else
                   (t["caption_top"], t["caption_bottom"]))
    c.rrect((0, 0, FRAME_W, FRAME_H), RADIUS, fill=t["border"])
    c.rrect((1, 1, FRAME_W - 1, FRAME_H - 1), RADIUS - 1, fill=t["window"])
    c.vgrad((1, 1, FRAME_W - 1, CAPTION_H + 8), RADIUS - 1, top, bottom)
    c.rect((1, CAPTION_H, FRAME_W - 1, CAPTION_H + 8), fill=t["window"])
    c.rect((1, CAPTION_H - 1, FRAME_W - 1, CAPTION_H), fill=mix(bottom, t["border"], 0.5))
    # the program's mark at the caption's left
    icons.draw(c, "chat", 10, 8, 16, t["accent"] if t["caption_text"][0] < 128 else (255, 255, 255))
    img = c.image()
    # The client part is repeated over a larger window's client: one flat
    # colour there, without the ringing the smoothing leaves along the
    # edges, or seams show.
    ImageDraw.Draw(img).rectangle((1, CAPTION_H, FRAME_W - 2, FRAME_H - RADIUS - 1), fill=t["window"])
    return img


def frame_mask(t):
    m = coverage(FRAME_W, FRAME_H, lambda c: c.rrect((0, 0, FRAME_W, FRAME_H), RADIUS, fill=(255, 255, 255)))
    return m.point(lambda v: 0 if v >= 128 else 255).convert("RGB")


# --- caption buttons: rows close, maximize, minimize, restore, and the custom
# "minimizebutton" (a form may show it, but it runs no command, so our skins
# draw it as bare caption in every state rather than as a second minimize);
# columns normal, hover, down, inactive; cells 28 x 22.
CAP_W, CAP_H = 28, 22
CAP_ROWS = ["close", "maximize", "minimize", "restore", "blank"]


def _cap_glyph(c, kind, x, y, col):
    cx, cy = x + CAP_W / 2, y + CAP_H / 2
    if kind == "close":
        c.line([(cx - 4.5, cy - 4.5), (cx + 4.5, cy + 4.5)], col, 1.4)
        c.line([(cx + 4.5, cy - 4.5), (cx - 4.5, cy + 4.5)], col, 1.4)
    elif kind == "maximize":
        c.rrect((int(cx - 5), int(cy - 5), int(cx + 5), int(cy + 5)), 1.5, outline=col, width=1.3)
    elif kind == "minimize":
        c.line([(cx - 5, cy + 0.5), (cx + 5, cy + 0.5)], col, 1.4)
    elif kind == "restore":
        c.rrect((int(cx - 5), int(cy - 3), int(cx + 3), int(cy + 5)), 1.2, outline=col, width=1.3)
        c.line([(cx - 3, cy - 3), (cx - 3, cy - 5.3), (cx + 5.3, cy - 5.3), (cx + 5.3, cy + 3), (cx + 3, cy + 3)],
               col, 1.3)


def capbuttons(t):
    c = Cell(CAP_W * 4, CAP_H * len(CAP_ROWS), t["caption_bottom"])
    for row, kind in enumerate(CAP_ROWS):
        y = row * CAP_H
        for col in range(4):
            x = col * CAP_W
            # the cell's background continues the caption's gradient around y 5..27
            c.vgrad((x, y, x + CAP_W, y + CAP_H), 0,
                    mix(t["caption_top"], t["caption_bottom"], 5 / 40) if col < 3 else
                    mix(t["caption_inactive_top"], t["caption_inactive_bottom"], 5 / 40),
                    mix(t["caption_top"], t["caption_bottom"], 27 / 40) if col < 3 else
                    mix(t["caption_inactive_top"], t["caption_inactive_bottom"], 27 / 40))
            glyph = t["caption_glyph"] if col < 3 else t["caption_glyph_inactive"]
            if col in (1, 2) and kind != "blank":
                fill = ((t["close_hover"] if col == 1 else t["close_pressed"]) if kind == "close" else
                        (t["hover"] if col == 1 else t["pressed"]))
                c.rrect((x + 1, y + 1, x + CAP_W - 1, y + CAP_H - 1), 4, fill=fill)
                if kind == "close" or t["caption_text"][0] > 128:
                    glyph = (255, 255, 255)
            _cap_glyph(c, kind, x, y, glyph)
    return c.image()


# --- glow of the caption buttons: 40 x 34, a button plus 6 on each side; the
# colour picture and its mask (brightness = opacity).
GLOW_W, GLOW_H = 40, 34


def _glow_picture(t, colour):
    # Layered windows take colours already weighted by their opacity; a flat
    # colour would be capped at the opacity and wash out to grey.
    mask = glow_mask(t).convert("L")
    flat = Image.new("RGB", (GLOW_W, GLOW_H), colour)
    return Image.composite(flat, Image.new("RGB", (GLOW_W, GLOW_H), (0, 0, 0)), mask)


def glow(t):
    return _glow_picture(t, t["glow"])


def glow_close(t):
    return _glow_picture(t, t["close_glow"])


def glow_mask(t):
    return shadow(GLOW_W, GLOW_H, (6, 6, GLOW_W - 6, GLOW_H - 6), 5, 3.5, 200).convert("RGB")


# --- layered border: 80 x 80, the form covers 16,16 .. 64,64; a soft shadow
# reaches 16 pixels beyond it, a little more below.
LAYER = 80


def layer(t):
    return Image.new("RGB", (LAYER, LAYER), t["shadow"])


def layer_mask(t, strength=110):
    m = shadow(LAYER, LAYER, (15, 17, LAYER - 15, LAYER - 13), RADIUS, 6, strength)
    return m.convert("RGB")


def layer_inactive_mask(t):
    return layer_mask(t, 60)


# --- pop-up menu: window 64 x 64 at 0,0 (corners 8, items inside 4..60);
# menu item rows 100 x 24: normal at y 64, active at y 88; divider 100 x 7 at
# y 112; check, radio and arrow marks 16 x 16 at x 100, 116, 132 (normal row
# y 64, active row y 88).
def menu(t):
    s = Sheet(148, 144, t["panel"])
    w = Cell(64, 64, t["panel"])
    w.rrect((0, 0, 64, 64), 6, fill=t["border"])
    w.rrect((1, 1, 63, 63), 5, fill=t["panel"])
    s.put(0, 0, w)
    s.put(0, 64, Cell(100, 24, t["panel"]))
    a = Cell(100, 24, t["panel"])
    a.rrect((2, 1, 98, 23), 4, fill=t["accent_light"])
    s.put(0, 88, a)
    d = Cell(100, 7, t["panel"])
    d.rect((6, 3, 94, 4), fill=t["border_light"])
    s.put(0, 112, d)
    for row, (bg, col) in enumerate(((t["panel"], t["text"]), (t["accent_light"], t["accent_dark"]))):
        y = 64 + row * 24 + 4
        ch = Cell(16, 16, bg)
        ch.line([(4, 8.5), (7, 11.5), (12.5, 5)], col, 1.8)
        s.put(100, y, ch)
        ra = Cell(16, 16, bg)
        ra.ellipse((5, 5, 11, 11), fill=col)
        s.put(116, y, ra)
        ar = Cell(16, 16, bg)
        ar.line([(6.5, 4.5), (10, 8), (6.5, 11.5)], col, 1.6)
        s.put(132, y, ar)
    # The header band of titled menu sections (the "menuheader" label), 100 x 24 at 0,120.
    h = Cell(100, 24, t["panel"])
    h.vgrad((0, 0, 100, 24), 0, mix(t["accent_light"], t["panel"], 0.2), t["accent_light"])
    h.rect((0, 23, 100, 24), fill=t["accent_mid"])
    s.put(0, 120, h)
    return s.img


# --- pop-up menu window: the whole picture is the window's nine-part frame,
# 64 x 64, corners 6, items inside 4,4 .. 60,60.
def menuwindow(t):
    w = Cell(64, 64, t["panel"])
    w.rrect((0, 0, 64, 64), 6, fill=t["border"])
    w.rrect((1, 1, 63, 63), 5, fill=t["panel"])
    return w.image()


# --- hint window: 40 x 30, corners 6, text area 6,4 .. 34,26.
def hint(t):
    c = Cell(40, 30, t["panel"])
    c.rrect((0, 0, 40, 30), 5, fill=mix(t["text"], (0, 0, 0), 0.2))
    c.rrect((1, 1, 39, 29), 4, fill=t["text"])
    return c.image()


# The hint's rounded corners cut away, so the panel colour behind them never
# shows on a dark background.
def hint_mask(t):
    m = coverage(40, 30, lambda c: c.rrect((0, 0, 40, 30), 5, fill=(255, 255, 255)))
    return m.point(lambda v: 0 if v >= 128 else 255).convert("RGB")


# --- push buttons: each look a column of four 80 x 26 faces (normal, hover,
# down, disabled); column 0 the plain button, column 1 the primary (blue) one.
BTN_W, BTN_H = 80, 26


def _button_face(t, state, primary, w=BTN_W, h=BTN_H, r=5):
    bg = t["panel"]
    c = Cell(w, h, bg)
    if primary:
        fills = [(mix(t["accent"], (255, 255, 255), 0.08), t["accent"]),
                 (mix(t["accent"], (255, 255, 255), 0.22), mix(t["accent"], (255, 255, 255), 0.1)),
                 (t["accent_dark"], t["accent_dark"]), (t["accent_mid"], t["accent_mid"])]
        top, bottom = fills[state]
        c.vgrad((0, 0, w, h), r, top, bottom, outline=t["accent_dark"] if state < 3 else t["accent_mid"])
    else:
        fills = [((255, 255, 255), (246, 248, 251), t["border"]), (t["accent_light"], t["accent_light"], t["accent"]),
                 (t["accent_mid"], t["accent_mid"], t["accent_dark"]), (t["window"], t["window"], t["border_light"])]
        top, bottom, edge = fills[state]
        c.vgrad((0, 0, w, h), r, top, bottom, outline=edge)
    return c.image()


def buttons(t):
    s = Sheet(BTN_W * 2, BTN_H * 4, t["panel"])
    for col in range(2):
        for state in range(4):
            s.put(col * BTN_W, state * BTN_H, _button_face(t, state, col == 1))
    return s.img


# --- microphone buttons: five columns 144 x 32 (states -1, 1, 2, 3, 4), four
# faces each (normal, hover, down, disabled).
MIC_W, MIC_H = 144, 32
MIC_LOOKS = [("上麦", "accent"), ("公麦", "good"), ("私麦", "accent"), ("私麦 VIP", "gold"), ("私麦 同意", "warn")]


def micbuttons(t):
    s = Sheet(MIC_W * len(MIC_LOOKS), MIC_H * 4, t["panel"])
    for col, (label, colour) in enumerate(MIC_LOOKS):
        for state in range(4):
            face = _button_face(t, state, col == 0, MIC_W, MIC_H, 6)
            c = Cell(MIC_W, MIC_H)
            c.img.paste(face.resize((MIC_W * 4, MIC_H * 4)))
            ink = (255, 255, 255) if col == 0 and state < 3 else (t["disabled"] if state == 3 else t[colour])
            icons.draw(c, "mic", 30, 6, 20, ink)
            img = c.image()
            draw_text(img, (56, 6, 136, 26), label, 14,
                      ink if col == 0 else t["text"] if state < 3 else t["disabled"])
            s.put(col * MIC_W, state * MIC_H, img)
    return s.img


# --- dialog buttons with their caption in the picture: two columns 100 x 30
# ("切换帐号", "退出"), four faces each.
DLG_W, DLG_H = 100, 30


def dialogbuttons(t):
    s = Sheet(DLG_W * 2, DLG_H * 4, t["panel"])
    for col, label in enumerate(("切换帐号", "退出")):
        for state in range(4):
            face = _button_face(t, state, col == 1, DLG_W, DLG_H, 6)
            ink = ((255, 255, 255) if col == 1 and state < 3 else t["text"] if state < 3 else t["disabled"])
            draw_text(face, (10, 5, 90, 25), label, 14, ink)
            s.put(col * DLG_W, state * DLG_H, face)
    return s.img


# --- the chat's send button with its caption in the picture: four 64 x 40
# faces (normal, hover, down, disabled) stacked, drawn at the button's size.
SEND_W, SEND_H = 64, 40


def sendbutton(t):
    s = Sheet(SEND_W, SEND_H * 4, t["panel"])
    for state in range(4):
        face = _button_face(t, state, True, SEND_W, SEND_H, 6)
        draw_text(face, (6, 10, 58, 30), "发送", 15, (255, 255, 255))
        s.put(0, state * SEND_H, face)
    return s.img


# --- tool buttons: one row per button, four 24 x 24 faces (normal, hover,
# down, disabled) on the tool bar colour. The blank row ("none") is the face
# of tool buttons with a text caption: nine-part, corner points 6,6 .. 18,18
# around the rounded outline, so it grows with its caption. The rows, top down:
TOOL = 24
TOOL_ROWS = ["font", "emotion", "colorword", "horn", "notice", "shield", "clear", "shake", "dice", "favorite",
             "avsetup",                                           # rows 0-10: chat tool bar
             "bold", "italic", "underline", "palette",            # rows 11-14: font bar
             "zoomin", "camera", "speaker", "capture", "close",   # rows 15-19: video window
             "gift", "gift_flower", "menu",                       # rows 20-22: video window bottom
             "mic", "speaker", "locate", "close", "search",       # rows 23-27
             "none", "user", "card", "settings"]                  # rows 28-31


def _tool_face(t, name, state, size, bg, icon_size):
    c = Cell(size, size, bg)
    if state == 1:
        c.rrect((1, 1, size - 1, size - 1), 4, fill=t["hover"], outline=t["accent_mid"])
    elif state == 2:
        c.rrect((1, 1, size - 1, size - 1), 4, fill=t["pressed"], outline=t["accent"])
    ink = [t["muted"], t["accent_dark"], t["accent_dark"], t["disabled"]][state]
    o = (size - icon_size) / 2 + (0.5 if state == 2 else 0)
    icons.draw(c, name, o, o, icon_size, ink)
    return c.image()


def toolbuttons(t):
    s = Sheet(TOOL * 4, TOOL * len(TOOL_ROWS), t["toolbar"])
    for row, name in enumerate(TOOL_ROWS):
        for state in range(4):
            s.put(state * TOOL, row * TOOL, _tool_face(t, name, state, TOOL, t["toolbar"], 18))
    return s.img


# --- hall tool buttons: 36 x 36 faces on the hall's top bar, rows home page,
# chat, exchange, gold, help, VIP, network, bank.
HALL = 36
HALL_ROWS = ["home", "chat", "exchange", "coin", "help", "crown", "globe", "bank"]


def halltools(t):
    s = Sheet(HALL * 4, HALL * len(HALL_ROWS), t["header"] if "header" in t else mix(t["accent_light"], t["panel"], 0.4))
    bg = mix(t["accent_light"], t["panel"], 0.4)
    for row, name in enumerate(HALL_ROWS):
        for state in range(4):
            face = _tool_face(t, name, state, HALL, bg, 24)
            if name == "crown" and state < 3:
                c = Cell(HALL, HALL, bg)
                c.img.paste(face.resize((HALL * 4, HALL * 4)))
                icons.draw(c, "crown", 6, 6, 24, t["gold"])
                face = c.image()
            s.put(state * HALL, row * HALL, face)
    return s.img


# --- panels: nine-part cells in a row, 24 wide. The flat looks are 24 x 24
# with one-pixel edges (corner points 1,1 .. 23,23, client 1,1,23,23). The
# rounded looks ("card", "titled") are 24 x 30 with a caption band on top:
#
#   0   6          18  24
#   +---+-----------+---+ 0
#   | caption band (2..21)| corners 6 wide, 22 tall: the caption grows
#   +---+-----------+---+ 22   with the panel's width
#   |   |  client   |   |      client 6,22,18,24
#   +---+-----------+---+ 24
#   |  rounded bottom   |      corners 6 tall
#   +---+-----------+---+ 30
PANEL = 24
PANEL_TALL = 30
PANEL_BAND = 22
PANEL_LOOKS = ["card", "header", "plain", "window", "toolbar", "marquee", "horn", "video", "titled"]


def panels(t):
    s = Sheet(PANEL * len(PANEL_LOOKS), PANEL_TALL, t["window"])
    header = mix(t["accent_light"], t["panel"], 0.4)
    for i, look in enumerate(PANEL_LOOKS):
        h = PANEL_TALL if look in ("card", "titled") else PANEL
        c = Cell(PANEL, h, t["window"])
        if look == "card":
            c.rrect((0, 0, PANEL, h), 5, fill=t["border"])
            c.rrect((1, 1, PANEL - 1, h - 1), 4, fill=t["panel"])
        elif look == "header":
            c.rect((0, 0, PANEL, PANEL), fill=header)
            c.rect((0, PANEL - 1, PANEL, PANEL), fill=t["border_light"])
        elif look == "plain":
            c.rect((0, 0, PANEL, PANEL), fill=t["panel"])
        elif look == "toolbar":
            c.rect((0, 0, PANEL, PANEL), fill=t["toolbar"])
            c.rect((0, 0, PANEL, 1), fill=t["border_light"])
        elif look == "marquee":
            c.vgrad((0, 0, PANEL, PANEL), 0, (255, 250, 235), (255, 243, 214))
            c.rect((0, PANEL - 1, PANEL, PANEL), fill=(240, 222, 180))
        elif look == "horn":
            c.rect((0, 0, PANEL, PANEL), fill=(255, 244, 244))
            c.rect((0, 0, PANEL, 1), fill=(245, 205, 205))
        elif look == "video":
            c.rect((0, 0, PANEL, PANEL), fill=(24, 28, 36))
        elif look == "titled":
            c.rrect((0, 0, PANEL, h), 5, fill=t["border"])
            c.rrect((1, 1, PANEL - 1, h - 1), 4, fill=t["panel"])
            c.rrect((1, 1, PANEL - 1, PANEL_BAND), 4, fill=header)
            c.rect((1, 6, PANEL - 1, PANEL_BAND), fill=header)
            c.rect((1, PANEL_BAND - 1, PANEL - 1, PANEL_BAND), fill=t["border_light"])
        s.put(i * PANEL, 0, c)
    return s.img


# --- check and radio marks: 16 x 16 cells on the key colour; row 0 check box,
# row 1 radio box; columns unchecked, checked, hover unchecked, hover checked,
# disabled unchecked, disabled checked, grayed, hover grayed. Row 2 (y 32):
# the 120 x 20 face both elements measure their areas in.
def check(t):
    s = Sheet(128, 52, t["window"])
    for row in range(2):
        for col in range(8):
            hover, disabled = col in (2, 3, 7), col in (4, 5)
            checked, grayed = col in (1, 3, 5), col in (6, 7)
            edge = t["disabled"] if disabled else (t["accent"] if hover or checked else t["border"])
            fill = (t["accent"] if checked and not disabled else t["disabled"] if checked else
                    t["window"] if disabled else t["panel"])

            def shape(c, fill_colour):
                if row == 0:
                    c.rrect((1, 1, 15, 15), 3.5, fill=fill_colour)
                else:
                    c.ellipse((1, 1, 15, 15), fill=fill_colour)

            c = Cell(16, 16, t["panel"])
            shape(c, edge)
            if row == 0:
                c.rrect((2, 2, 14, 14), 2.5, fill=fill if checked else t["panel"] if not disabled else t["window"])
            else:
                c.ellipse((2, 2, 14, 14), fill=t["panel"] if not disabled else t["window"])
            if checked and row == 0:
                c.line([(4.5, 8.2), (7, 10.8), (11.8, 5.5)], (255, 255, 255), 1.8)
            elif checked:
                c.ellipse((4.5, 4.5, 11.5, 11.5), fill=fill)
            elif grayed:
                c.rrect((4, 7, 12, 9), 1, fill=t["accent"])
            m = coverage(16, 16, lambda cc: shape(cc, (255, 255, 255)))
            s.put(col * 16, row * 16, keyed(c.image(), m, threshold=100))
    return s.img


# --- edits: edit 40 x 24 normal at 0,0 and focused at 40,0 (corners 5,5 ..
# 35,19, client 6,4 .. 34,20); login edit 40 x 22 at 0,24 / 40,24; combo box
# 60 x 22 at 0,56 / 60,56, three parts of fixed height (the combo box takes
# its element's height), with its button at rest in its right end (38,1 ..
# 58,21) and the button's looks 20 x 22 (normal, hover, down, disabled) at
# x 120, 140, 160, 180, whose rows 1 .. 21 lie exactly over the button at
# rest, inside the frame; up-down buttons 16 x 12 at y 80: up
# normal, hover, down at x 0, 16, 32; down at x 48, 64, 80.
# Button edit 60 x 24 at 0,92 / 60,92 with its button at rest in its right
# end (38,1 .. 58,23); the button's hover, down and disabled looks 20 x 22 at
# x 120, 140, 160, y 92.
# Up-downs: horizontal 36 x 18 at 0,116 (left-pointing button 0..18, right-
# pointing 18..36), hover and down looks 18 x 18 of the right one at x 36,
# 54 and of the left one at x 72, 90; vertical 16 x 24 at 108,116 (up-
# pointing 0..12, down-pointing 12..24), hover and down looks 16 x 12 of the
# upper one at x 124, 140 and of the lower one at x 156, 172.
def _chevron_down(c, x, y, ink):
    c.line([(x - 4, y - 2), (x, y + 2), (x + 4, y - 2)], ink, 1.6)


def _edit_button(t, state, w, h):
    c = Cell(w, h, t["panel"])
    if state in ("hover", "down"):
        c.rrect((1, 2, w - 1, h - 2), 3, fill=t["hover"] if state == "hover" else t["pressed"])
    ink = {"normal": t["muted"], "disabled": t["disabled"]}.get(state, t["accent_dark"])
    _chevron_down(c, w / 2, h / 2, ink)
    return c


def _step_button(t, state, w, h, points):
    c = Cell(w, h, t["panel"])
    edge = t["accent"] if state != "normal" else t["border"]
    fill = {"normal": t["panel"], "hover": t["hover"], "down": t["pressed"]}[state]
    c.rrect((0, 0, w, h), 3, fill=edge)
    c.rrect((1, 1, w - 1, h - 1), 2, fill=fill)
    c.polygon([(x * w, y * h) for x, y in points], fill=t["muted"] if state == "normal" else t["accent_dark"])
    return c.image()


ARROW_LEFT = [(0.62, 0.3), (0.62, 0.7), (0.36, 0.5)]
ARROW_RIGHT = [(0.38, 0.3), (0.38, 0.7), (0.64, 0.5)]
ARROW_UP = [(0.3, 0.64), (0.7, 0.64), (0.5, 0.3)]
ARROW_DOWN = [(0.3, 0.36), (0.7, 0.36), (0.5, 0.7)]


def edit(t):
    s = Sheet(200, 140, t["panel"])

    def box(w, h, r, focused):
        c = Cell(w, h, t["panel"])
        c.rrect((0, 0, w, h), r, fill=t["accent"] if focused else t["border"])
        c.rrect((1, 1, w - 1, h - 1), r - 1, fill=t["panel"])
        return c

    s.put(0, 0, box(40, 24, 4, False))
    s.put(40, 0, box(40, 24, 4, True))
    # The login window's password box, at its 22 pixels.
    s.put(0, 24, box(40, 22, 5, False))
    s.put(40, 24, box(40, 22, 5, True))
    def combo_button(i):
        c = Cell(20, 22, t["panel"])
        if i in (1, 2):
            c.rrect((2, 2, 18, 20), 3, fill=t["hover"] if i == 1 else t["pressed"])
        ink = t["disabled"] if i == 3 else t["muted"] if i == 0 else t["accent_dark"]
        c.line([(6, 9), (10, 13), (14, 9)], ink, 1.6)
        return c

    # The combo box carries its button at rest in its right end (38,1 .. 58,21).
    for i, focused in enumerate((False, True)):
        frame = box(60, 22, 4, focused).image()
        frame.paste(combo_button(0).image().crop((0, 1, 20, 21)), (38, 1))
        s.put(i * 60, 56, frame)
    for i in range(4):
        s.put(120 + i * 20, 56, combo_button(i))
    for d in range(2):
        for i in range(3):
            c = Cell(16, 12, t["panel"])
            c.rrect((0, 0, 16, 12), 3, fill=[t["panel"], t["hover"], t["pressed"]][i], outline=t["border"])
            ink = t["muted"] if i == 0 else t["accent_dark"]
            if d == 0:
                c.line([(5, 7.5), (8, 4.5), (11, 7.5)], ink, 1.4)
            else:
                c.line([(5, 4.5), (8, 7.5), (11, 4.5)], ink, 1.4)
            s.put(d * 48 + i * 16, 80, c)
    for i, focused in enumerate((False, True)):
        frame = box(60, 24, 4, focused).image()
        frame.paste(_edit_button(t, "normal", 20, 22).image(), (38, 1))
        s.put(i * 60, 92, frame)
    for i, state in enumerate(("hover", "down", "disabled")):
        s.put(120 + i * 20, 92, _edit_button(t, state, 20, 22))
    for i, state in enumerate(("normal", "hover", "down")):
        right, left = _step_button(t, state, 18, 18, ARROW_RIGHT), _step_button(t, state, 18, 18, ARROW_LEFT)
        up, down = _step_button(t, state, 16, 12, ARROW_UP), _step_button(t, state, 16, 12, ARROW_DOWN)
        if i == 0:
            s.put(0, 116, left)
            s.put(18, 116, right)
            s.put(108, 116, up)
            s.put(108, 128, down)
        else:
            s.put(36 + (i - 1) * 18, 116, right)
            s.put(72 + (i - 1) * 18, 116, left)
            s.put(124 + (i - 1) * 16, 116, up)
            s.put(156 + (i - 1) * 16, 116, down)
    return s.img


# --- lists: list frame 40 x 40 at 0,0 (corners 5,5 .. 35,35, client 1,1 ..
# 39,39); items 100 x 22 at x 40: normal y 0, hover y 22, selected y 44; hall
# list items 100 x 26 at x 140: y 0, 26, 52; menu header 100 x 24 at 0,80;
# header button 60 x 24 at y 104: normal, hover, down at x 0, 60, 120;
# check list marks 16 x 16 (unchecked, checked) at 0,40 and 16,40, on the
# key colour like the check box marks.
def listbox(t):
    s = Sheet(240, 128, t["panel"])
    c = Cell(40, 40, t["panel"])
    c.rrect((0, 0, 40, 40), 5, fill=t["border"])
    c.rrect((1, 1, 39, 39), 4, fill=t["panel"])
    s.put(0, 0, c)
    for i, h in ((0, 22), (1, 26)):
        x = 40 + i * 100
        for state in range(3):
            c = Cell(100, h, t["panel"])
            if state == 1:
                c.rrect((2, 1, 98, h - 1), 4, fill=t["hover"] if i == 0 else t["accent_light"])
            elif state == 2:
                c.rrect((2, 1, 98, h - 1), 4, fill=t["accent"])
            s.put(x, state * h, c)
    c = Cell(100, 24, t["panel"])
    c.vgrad((0, 0, 100, 24), 0, mix(t["accent_light"], t["panel"], 0.2), t["accent_light"])
    c.rect((0, 23, 100, 24), fill=t["accent_mid"])
    s.put(0, 80, c)
    for state in range(3):
        c = Cell(60, 24, t["toolbar"])
        c.rect((0, 0, 60, 24), fill=[t["toolbar"], t["hover"], t["pressed"]][state])
        c.rect((0, 23, 60, 24), fill=t["border"])
        c.rect((59, 4, 60, 20), fill=t["border"])
        s.put(state * 60, 104, c)
    s.put(0, 40, check(t).crop((0, 0, 32, 16)))
    return s.img


# --- scroll bars, 12 wide. Vertical bar 12 x 60 at 0,0: its resting buttons
# are part of it (the decrease button, pointing up, in rows 0..12; the
# increase button, pointing down, in rows 48..60) around the groove. Button
# states 12 x 12 at x 12, 24, 36 (normal, hover, down): pointing up at y 0,
# pointing down at y 12; thumbs 12 x 30 at x 12, 24, 36, y 24. Horizontal:
# everything transposed, starting at y 60 (bar 60 x 12 at 0,60; left-pointing
# buttons at x 60, 72, 84 y 60; right-pointing y 72; thumbs 30 x 12 at x 60,
# 90, 120 y 84).
def _scroll_parts(t):
    arrows, thumbs = [], []
    for d in range(2):
        row = []
        for i in range(3):
            c = Cell(12, 12, t["panel"])
            if i:
                c.rrect((0, 0, 12, 12), 3, fill=t["hover"] if i == 1 else t["pressed"])
            ink = t["muted"] if i == 0 else t["accent_dark"]
            if d == 0:
                c.polygon([(6, 3.5), (9.5, 8), (2.5, 8)], fill=ink)
            else:
                c.polygon([(6, 8.5), (9.5, 4), (2.5, 4)], fill=ink)
            row.append(c.image())
        arrows.append(row)
    for i in range(3):
        c = Cell(12, 30, t["panel"])
        c.rrect((2, 0, 10, 30), 4, fill=[mix(t["border"], t["panel"], 0.1), t["accent_mid"], t["accent"]][i])
        thumbs.append(c.image())
    bar = Cell(12, 60, t["panel"])
    bar.rrect((3, 13, 9, 47), 3, fill=t["toolbar"])
    bar = bar.image()
    bar.paste(arrows[0][0], (0, 0))
    bar.paste(arrows[1][0], (0, 48))
    return bar, arrows, thumbs


def scroll(t):
    s = Sheet(150, 96, t["panel"])
    bar, arrows, thumbs = _scroll_parts(t)
    s.put(0, 0, bar)
    for d in range(2):
        for i in range(3):
            s.put(12 + i * 12, d * 12, arrows[d][i])
    for i in range(3):
        s.put(12 + i * 12, 24, thumbs[i])
    rot = lambda im: im.transpose(Image.TRANSPOSE)
    s.put(0, 60, rot(bar))
    for d in range(2):
        for i in range(3):
            s.put(60 + i * 12, 60 + d * 12, rot(arrows[d][i]))
    for i in range(3):
        s.put(60 + i * 30, 84, rot(thumbs[i]))
    return s.img


# --- track bars: horizontal track 100 x 18 at 0,0 (track area 7,0 .. 93,18),
# thumbs 14 x 18 normal and hover at x 100, 114; vertical: track 18 x 100 at
# 0,18, thumbs 18 x 14 at x 18, 36 y 18.
def track(t, bg_key="toolbar"):
    bg = t[bg_key]
    s = Sheet(128, 118, bg)
    c = Cell(100, 18, bg)
    c.rrect((4, 7, 96, 11), 2, fill=t["border"])
    s.put(0, 0, c)
    for i in range(2):
        k = Cell(14, 18, bg)
        k.ellipse((1, 2, 13, 16), fill=t["accent"] if i else t["panel"], outline=t["accent"], width=1.5)
        s.put(100 + i * 14, 0, k)
    s.put(0, 18, c.image().transpose(Image.TRANSPOSE))
    for i in range(2):
        k = Cell(18, 14, bg)
        k.ellipse((2, 1, 16, 13), fill=t["accent"] if i else t["panel"], outline=t["accent"], width=1.5)
        s.put(18 + i * 18, 18, k)
    return s.img


# --- gauges: bar 100 x 12 at 0,0 and its full image at 0,12 (progress area
# 2,2 .. 98,10); spectrum 70 x 20 at 0,24 and its full image at 0,44
# (progress area 1,1 .. 69,19); one spectrum bar 8 x 18 at 72,24 (7 columns
# of colour, green at the foot to red at the head, and a dark gap);
# vertical 12 x 100 at 100,0 / 112,0.
def gauge(t):
    s = Sheet(124, 100, t["window"])
    c = Cell(100, 12, t["window"])
    c.rrect((0, 0, 100, 12), 6, fill=t["border_light"])
    s.put(0, 0, c)
    p = Cell(100, 12, t["window"])
    p.rrect((0, 0, 100, 12), 6, fill=t["border_light"])
    p.vgrad((2, 2, 98, 10), 4, mix(t["accent"], (255, 255, 255), 0.3), t["accent"])
    s.put(0, 12, p)
    sp = Cell(70, 20, (24, 28, 36))
    s.put(0, 24, sp)
    full = Cell(70, 20, (24, 28, 36))
    for x in range(1, 69, 3):
        col = mix(t["good"], t["warn"], x / 68) if x < 46 else mix(t["warn"], t["bad"], (x - 46) / 22)
        full.rect((x, 1, x + 2, 19), fill=col)
    s.put(0, 44, full)
    bar = Cell(8, 18, (24, 28, 36))
    for y in range(18):
        k = y / 17
        col = mix(t["bad"], t["warn"], k * 2) if k < 0.5 else mix(t["warn"], t["good"], (k - 0.5) * 2)
        bar.rect((0, y, 7, y + 1), fill=col)
    s.put(72, 24, bar)
    s.put(100, 0, c.image().transpose(Image.TRANSPOSE))
    s.put(112, 0, p.image().transpose(Image.TRANSPOSE))
    return s.img


# --- tabs: tab faces 64 x 26 at y 0: normal, selected, focused, hover at x 0,
# 64, 128, 192; client frame 40 x 40 at 0,26 (corners 5,5 .. 35,35, client
# 1,1 .. 39,39); tab row background 20 x 26 at 40,26; close button 12 x 12
# normal, hover, down at x 60, 72, 84 y 26.
def tab(t):
    s = Sheet(256, 66, t["window"])
    for i in range(4):
        c = Cell(64, 26, t["window"])
        if i in (1, 2):
            c.rrect((0, 0, 64, 34), 6, fill=t["border"])
            c.rrect((1, 1, 63, 34), 5, fill=t["panel"])
            c.rect((8, 1, 56, 3), fill=t["accent"])
        elif i == 3:
            c.rrect((1, 2, 63, 32), 5, fill=t["hover"])
        s.put(i * 64, 0, c)
    f = Cell(40, 40, t["panel"])
    f.rrect((0, 0, 40, 40), 5, fill=t["border"])
    f.rrect((1, 1, 39, 39), 4, fill=t["panel"])
    f.rect((1, 0, 39, 1), fill=t["border"])
    s.put(0, 26, f)
    s.put(40, 26, Cell(20, 26, t["window"]))
    for i in range(3):
        c = Cell(12, 12, t["panel"])
        if i:
            c.ellipse((0, 0, 12, 12), fill=t["hover"] if i == 1 else t["pressed"])
        c.line([(3.5, 3.5), (8.5, 8.5)], t["muted"], 1.3)
        c.line([(8.5, 3.5), (3.5, 8.5)], t["muted"], 1.3)
        s.put(60 + i * 12, 26, c)
    return s.img


# --- the room skin's tabs (the MDI tabs bar on the room skin): the same
# places as tab() above, the active and focused tabs in the caption's blue
# gradient (their text white), the hot tab a pale blue.
def roomtab(t):
    s = Sheet(256, 66, t["toolbar"])
    for i in range(4):
        c = Cell(64, 26, t["toolbar"])
        if i in (1, 2):
            c.rrect((0, 0, 64, 34), 6, fill=t["caption_bottom"])
            c.vgrad((1, 1, 63, 34), 5, t["caption_top"], t["caption_bottom"])
            if i == 2:
                c.rect((8, 1, 56, 2), fill=t["panel"])
        elif i == 3:
            c.rrect((1, 2, 63, 32), 5, fill=t["accent_mid"])
        else:
            c.rrect((1, 3, 63, 32), 5, fill=mix(t["toolbar"], t["border"], 0.35))
            c.rrect((2, 4, 62, 32), 4, fill=t["toolbar"])
        s.put(i * 64, 0, c)
    f = Cell(40, 40, t["panel"])
    f.rect((0, 0, 40, 40), fill=t["caption_bottom"])
    f.rect((1, 3, 39, 39), fill=t["panel"])
    f.rect((1, 1, 39, 3), fill=t["caption_top"])
    s.put(0, 26, f)
    s.put(40, 26, Cell(20, 26, t["toolbar"]))
    for i in range(3):
        c = Cell(12, 12, t["toolbar"])
        if i:
            c.ellipse((0, 0, 12, 12), fill=t["accent_mid"] if i == 1 else t["pressed"])
        ink = t["muted"] if i < 2 else t["panel"]
        c.line([(3.5, 3.5), (8.5, 8.5)], ink, 1.3)
        c.line([(8.5, 3.5), (3.5, 8.5)], ink, 1.3)
        s.put(60 + i * 12, 26, c)
    return s.img


# --- MDI background: a 96 x 96 tile behind the MDI children, the window
# colour with a faint woven grid of the theme's light accent, so the
# children and the client's logo stand out from it.
def mdibg(t):
    base = mix(t["window"], t["accent_light"], 0.5)
    c = Cell(96, 96, base)
    thread = mix(base, t["accent_mid"], 0.45)
    for k in range(0, 96, 12):
        c.line([(k + 0.5, 0), (k + 0.5, 96)], thread, 0.6)
        c.line([(0, k + 0.5), (96, k + 0.5)], thread, 0.6)
    knot = mix(base, t["accent"], 0.18)
    for y in range(6, 96, 24):
        for x in range(6, 96, 24):
            c.ellipse((x - 1.2 + 0.5, y - 1.2 + 0.5, x + 1.2 + 0.5, y + 1.2 + 0.5), fill=knot)
            c.ellipse((x + 12 - 1.2 + 0.5, y + 12 - 1.2 + 0.5, x + 12 + 1.2 + 0.5, y + 12 + 1.2 + 0.5),
                      fill=knot)
    return c.image()


# --- roll-up panel: the panel 60 x 60 at 0,0 (caption band rows 0..24,
# corners 6,24 .. 54,54, client 1,24 .. 59,59); rolled up to its caption
# 60 x 24 at 60,0 (ends 6); rolled sideways to a strip 24 x 60 at 120,0
# (ends 6). Caption buttons 20 x 20 at y 60, normal, hover, down side by side:
# close at x 0, roll up at 60, unroll down at 120, roll sideways at 180,
# unroll sideways at 240.
EXPANEL_BUTTONS = ["close", "up", "down", "left", "right"]


def _expanel_button(t, band, kind, state):
    c = Cell(20, 20, band)
    if state:
        c.ellipse((1, 1, 19, 19), fill=t["hover"] if state == 1 else t["pressed"])
    ink = t["muted"] if state == 0 else t["accent_dark"]
    if kind == "close":
        c.line([(6.5, 6.5), (13.5, 13.5)], ink, 1.5)
        c.line([(13.5, 6.5), (6.5, 13.5)], ink, 1.5)
    else:
        ends = {"up": [(6, 12), (10, 8), (14, 12)], "down": [(6, 8), (10, 12), (14, 8)],
                "left": [(12, 6), (8, 10), (12, 14)], "right": [(8, 6), (12, 10), (8, 14)]}[kind]
        c.line(ends, ink, 1.6)
    return c


def expanel(t):
    band = mix(t["accent_light"], t["panel"], 0.4)
    s = Sheet(300, 80, t["window"])
    c = Cell(60, 60, t["window"])
    c.rrect((0, 0, 60, 60), 5, fill=t["border"])
    c.rrect((1, 1, 59, 59), 4, fill=t["panel"])
    c.rrect((1, 1, 59, 24), 4, fill=band)
    c.rect((1, 8, 59, 24), fill=band)
    c.rect((1, 23, 59, 24), fill=t["border_light"])
    s.put(0, 0, c)
    for x, w, h in ((60, 60, 24), (120, 24, 60)):
        c = Cell(w, h, t["window"])
        c.rrect((0, 0, w, h), 5, fill=t["border"])
        c.rrect((1, 1, w - 1, h - 1), 4, fill=band)
        s.put(x, 0, c)
    for i, kind in enumerate(EXPANEL_BUTTONS):
        for state in range(3):
            s.put(i * 60 + state * 20, 60, _expanel_button(t, band, kind, state))
    return s.img


# --- splitters: horizontal 40 x 6 at 0,0 with its gripper 16 x 4 at 40,1;
# vertical 6 x 40 at 0,6 with its gripper 4 x 16 at 6,6.
def splitter(t):
    s = Sheet(56, 46, t["window"])
    g = Cell(16, 4, t["window"])
    for x in (2, 7, 12):
        g.ellipse((x, 0.5, x + 3, 3.5), fill=t["disabled"])
    s.put(40, 1, g)
    s.put(6, 6, g.image().transpose(Image.TRANSPOSE))
    return s.img


# --- main menu bar (a picture 120 wide): the bar 100 x 26 at 0,0 (items area 4,2 .. 96,24, the ends
# kept, the middle tiled); the items 40 x 22 at y 26, normal, hover and down
# side by side (caption 6..34); the MDI child buttons 18 x 18 from y 48, one
# row each (system menu, close, restore, minimise), normal, hover and down.
MENUBAR_W, MENUBAR_H, MBITEM_W, MBITEM_H, MBBTN = 100, 26, 40, 22, 18
MBBUTTONS = ["sysmenu", "close", "restore", "minimize"]


def _menubar_band(t):
    c = Cell(MENUBAR_W, MENUBAR_H, t["toolbar"])
    c.vgrad((0, 0, MENUBAR_W, MENUBAR_H), 0, t["panel"], t["toolbar"])
    c.rect((0, MENUBAR_H - 1, MENUBAR_W, MENUBAR_H), fill=t["border"])
    return c


def menubar(t):
    s = Sheet(3 * MBITEM_W, 48 + MBBTN * len(MBBUTTONS), t["toolbar"])
    band = _menubar_band(t).image()
    s.put(0, 0, band)
    # Items sit on the band's rows 2..24 so an item at rest is the band itself.
    rest = band.crop((0, 2, MBITEM_W, 2 + MBITEM_H))
    for i, fill in enumerate([None, t["hover"], t["pressed"]]):
        cell = Cell(MBITEM_W, MBITEM_H, t["toolbar"])
        cell.img.paste(rest.resize((MBITEM_W * 4, MBITEM_H * 4)))
        if fill:
            cell.rrect((1, 1, MBITEM_W - 1, MBITEM_H - 1), 4, fill=fill,
                       outline=t["accent"] if i == 2 else None)
        s.put(i * MBITEM_W, 26, cell)
    for row, kind in enumerate(MBBUTTONS):
        for state in range(3):
            c = Cell(MBBTN, MBBTN, t["toolbar"])
            c.img.paste(rest.resize((MBBTN * 4, MBBTN * 4)))
            if state:
                c.rrect((1, 1, MBBTN - 1, MBBTN - 1), 3,
                        fill=(t["close_hover"] if state == 1 else t["close_pressed"]) if kind == "close"
                        else (t["hover"] if state == 1 else t["pressed"]))
            white = state and (kind == "close" or t["caption_text"][0] > 128)
            ink = (255, 255, 255) if white else t["text"]
            cx, cy = MBBTN / 2, MBBTN / 2
            if kind == "sysmenu":
                c.rrect((cx - 5, cy - 5, cx + 5, cy + 5), 2, outline=ink, width=1.3)
                c.rect((cx - 5, cy - 5, cx + 5, cy - 2), fill=ink)
            elif kind == "close":
                c.line([(cx - 4, cy - 4), (cx + 4, cy + 4)], ink, 1.4)
                c.line([(cx + 4, cy - 4), (cx - 4, cy + 4)], ink, 1.4)
            elif kind == "restore":
                c.rrect((int(cx - 5), int(cy - 3), int(cx + 3), int(cy + 5)), 1.2, outline=ink, width=1.3)
                c.line([(cx - 3, cy - 3), (cx - 3, cy - 5.3), (cx + 5.3, cy - 5.3), (cx + 5.3, cy + 3),
                        (cx + 3, cy + 3)], ink, 1.3)
            else:
                c.line([(cx - 5, cy + 3), (cx + 5, cy + 3)], ink, 1.4)
            s.put(state * MBBTN, 48 + row * MBBTN, c)
    return s.img


# --- ribbon: tab faces 60 x 26 at y 0: normal (the strip), selected,
# focused, hover at x 0, 60, 120, 180; page frame 40 x 40 at 0,26 (corners
# 4,4 .. 36,36, client 2,2 .. 38,38); strip background 20 x 26 at 40,26; MDI
# buttons 18 x 18 at x 60 + 18 * state (normal, hover, down), y 26 + 18 *
# kind (close, restore, minimise); quick-access faces 22 x 22 normal, hover,
# down at x 114, 136, 158 y 26; the application button 54 x 24 normal, hover,
# down at 180, y 26, 50, 74 (corners 6). Application menu: command item 96 x 28
# at 0,98; page item 100 x 35 at 96,98; active page item 100 x 35 at 0,133;
# size grip 12 x 12 at 100,133.
RIBBON_MDI = ["close", "restore", "minimize"]


def _ribbon_strip(t, w, h):
    c = Cell(w, h, t["toolbar"])
    c.vgrad((0, 0, w, h), 0, t["window"], t["toolbar"])
    c.rect((0, h - 1, w, h), fill=t["border"])
    return c


def ribbon(t):
    s = Sheet(256, 168, t["toolbar"])
    strip = _ribbon_strip(t, 60, 26)
    for i in range(4):
        c = _ribbon_strip(t, 60, 26)
        if i in (1, 2):
            c.rrect((0, 1, 60, 34), 5, fill=t["border"])
            c.rrect((1, 2, 59, 34), 4, fill=t["panel"])
            if i == 2:
                c.rect((8, 2, 52, 4), fill=t["accent"])
        elif i == 3:
            c.rrect((1, 3, 59, 33), 4, fill=t["hover"])
            c.rect((0, 25, 60, 26), fill=t["border"])
        s.put(i * 60, 0, c)
    f = Cell(40, 40, t["panel"])
    f.rect((0, 0, 40, 40), fill=t["border"])
    f.vgrad((1, 1, 39, 39), 0, t["panel"], t["window"])
    s.put(0, 26, f)
    s.put(40, 26, _ribbon_strip(t, 20, 26))
    for row, kind in enumerate(RIBBON_MDI):
        for state in range(3):
            c = Cell(18, 18, t["toolbar"])
            if state:
                fill = t["hover"] if state == 1 else t["pressed"]
                if kind == "close":
                    fill = t["close_hover"] if state == 1 else t["close_pressed"]
                c.rrect((1, 1, 17, 17), 3, fill=fill)
            ink = (255, 255, 255) if state and (kind == "close" or t["hover"][0] < 128) else t["text"]
            if kind == "close":
                c.line([(5, 5), (13, 13)], ink, 1.4)
                c.line([(13, 5), (5, 13)], ink, 1.4)
            elif kind == "restore":
                c.rect((5, 7, 12, 14), outline=ink, width=1)
                c.line([(7, 7), (7, 4.5), (14.5, 4.5), (14.5, 11), (12, 11)], ink, 1)
            else:
                c.line([(5, 12), (13, 12)], ink, 1.4)
            s.put(60 + state * 18, 26 + row * 18, c)
    for i, fill in enumerate([None, t["hover"], t["pressed"]]):
        c = Cell(22, 22, t["toolbar"])
        if fill:
            c.rrect((1, 1, 21, 21), 4, fill=fill, outline=t["accent"] if i == 2 else None)
        s.put(114 + i * 22, 26, c)
    for i, fill in enumerate([t["accent"], mix(t["accent"], (255, 255, 255), 0.25), t["accent_dark"]]):
        c = Cell(54, 24, t["toolbar"])
        c.rrect((0, 0, 54, 24), 6, fill=fill)
        s.put(180, 26 + i * 24, c)
    item = Cell(96, 28, t["window"])
    item.rrect((0, 1, 96, 27), 4, fill=t["hover"])
    s.put(0, 98, item)
    page = Cell(100, 35, t["window"])
    page.rect((0, 0, 100, 35), fill=t["hover"])
    page.rect((0, 0, 3, 35), fill=t["accent"])
    s.put(96, 98, page)
    active = Cell(100, 35, t["window"])
    active.rect((0, 0, 100, 35), fill=t["panel"])
    active.rect((0, 0, 100, 1), fill=t["border"])
    active.rect((0, 34, 100, 35), fill=t["border"])
    active.rect((0, 0, 3, 35), fill=t["accent"])
    s.put(0, 133, active)
    # The grip is drawn pixel-exact: its key colour must survive untouched.
    d = ImageDraw.Draw(s.img)
    d.rectangle((100, 133, 111, 144), fill=(255, 0, 255))
    for i in range(3):
        for j in range(3 - i):
            x, y = 100 + 9 - 3 * i, 133 + 9 - 3 * j
            d.rectangle((x, y, x + 1, y + 1), fill=t["muted"])
    return s.img


PAINTERS = {name: fn for name, fn in globals().items()
            if callable(fn) and not name.startswith("_") and name not in
            ("Cell", "Sheet", "Image", "coverage", "draw_text", "keyed", "mix", "shadow")}


def frame_inactive(t):
    return frame(t, inactive=True)


PAINTERS["frame_inactive"] = frame_inactive
