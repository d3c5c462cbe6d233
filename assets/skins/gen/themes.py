"""Colours of the two skins. skin1 is the light theme of every window;
skin2 is the room window's frame and menus in the same family with a
coloured caption."""
from skinpaint import rgb

LIGHT = dict(
    accent=rgb("#2F7CF6"), accent_dark=rgb("#1D5FD1"), accent_light=rgb("#EAF2FF"), accent_mid=rgb("#CFE0FD"),
    text=rgb("#1F2937"), muted=rgb("#6B7280"), disabled=rgb("#A8B0BD"),
    border=rgb("#C9D3E0"), border_light=rgb("#E1E7EF"),
    window=rgb("#F4F6FA"), panel=rgb("#FFFFFF"), toolbar=rgb("#EDF1F7"),
    caption_top=rgb("#FFFFFF"), caption_bottom=rgb("#E9EFF8"), caption_text=rgb("#1F2937"),
    caption_inactive_top=rgb("#F7F8FA"), caption_inactive_bottom=rgb("#EEF0F3"),
    caption_glyph=rgb("#4B5563"), caption_glyph_inactive=rgb("#9CA3AF"),
    hover=rgb("#DCE8FB"), pressed=rgb("#BCD3F7"),
    close_hover=rgb("#E5484D"), close_pressed=rgb("#C2353A"),
    glow=rgb("#5B9BFF"), close_glow=rgb("#FF5A5F"),
    shadow=rgb("#1E293B"),
    good=rgb("#22A06B"), warn=rgb("#F5A524"), bad=rgb("#E5484D"), gold=rgb("#E8A317"),
)

ROOM = dict(LIGHT)
ROOM.update(
    caption_top=rgb("#4A90FF"), caption_bottom=rgb("#2563D9"), caption_text=rgb("#FFFFFF"),
    caption_inactive_top=rgb("#8FB3EC"), caption_inactive_bottom=rgb("#7A9FD9"),
    caption_glyph=rgb("#FFFFFF"), caption_glyph_inactive=rgb("#E6EEFB"),
    hover=rgb("#5F9BFF"), pressed=rgb("#1E4FB0"),
    glow=rgb("#9CC2FF"),
)

THEMES = {"light": LIGHT, "room": ROOM}
