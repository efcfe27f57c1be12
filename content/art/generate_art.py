#!/usr/bin/env python3
"""Generator of the game's art and catalogue tables.

Every picture of the dress catalogue, the room catalogue, the suit covers,
tab icons, shared icons and loading pictures is composed here from a few
parameterised shapes and one shared palette (see docs/art-guide.md).
The catalogue tables (dress items, categories, colours, suits, book, room,
sign-in, wish, collection goals, global parameters) are written from the
same catalogue, so ids and sprites always agree.

Run from anywhere (Python 3 standard library only):

    python3 content/art/generate_art.py

It rewrites content/art/item/, content/art/thumb/ (only the sheets it owns)
and the catalogue tables in content/tables/. Language tables are not
written here; they are edited directly.
"""

import json
import math
import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))   # content/
ART = os.path.join(ROOT, "art")
ITEM = os.path.join(ART, "item")
THUMB = os.path.join(ART, "thumb")
TABLES = os.path.join(ROOT, "tables")

# ---------------------------------------------------------------- palette
W, H = 800, 1400          # the doll canvas: every doll layer is drawn on it
CX = W / 2
OL = "#5A4660"            # outline (plum)
OLW = 5                   # outline width on the doll canvas
WHITE = "#FFFFFF"

PAL = {
    "pink": "#FF8FB8", "rose": "#FF6F9C", "blush": "#FFC7DD", "red": "#FF6B7A",
    "coral": "#FF9E80", "orange": "#FFB466", "yellow": "#FFE27A", "lemon": "#FFF3A8",
    "mint": "#8FE3C1", "green": "#7DCB8B", "teal": "#5CC9C9", "sky": "#8CCBFF",
    "blue": "#6F9BFF", "navy": "#4B5FA8", "lavender": "#C5A8FF", "purple": "#9C7BE0",
    "white": "#FFFFFF", "cream": "#FFF4DC", "grey": "#C9C6D6", "brown": "#A9785A",
    "tan": "#D9B48C", "dark": "#4A4258", "gold": "#FFC94A", "silver": "#DDE3EE",
    "denim": "#6C8DC8", "peach": "#FFD0B5", "berry": "#D9579B", "choco": "#7B5140",
}
SKIN = [  # (total_color id, label, hex)
    (1, "porcelain", "FFE8DA"), (2, "peach", "FBD5BD"), (3, "honey", "EDBC96"),
    (4, "caramel", "D69E76"), (5, "cocoa", "A8714E"), (6, "espresso", "7C4D35"),
]
HAIR_COLORS = [  # (total_color id, hex) hair presets, shown in this order
    (101, "5B3A2E"), (102, "2E2630"), (103, "9B6142"), (104, "E8B860"),
    (105, "FFE4A0"), (106, "E4572E"), (107, "FF9EC4"), (108, "C9A2FF"),
    (109, "7FC8FF"), (110, "6FD6B4"), (111, "F2F2F8"), (112, "B23A5A"),
    (113, "3E5BA8"), (114, "FFB37A"),
]
BROW = "#6B4A40"


def mix(c1, c2, t):
    """Mix two #RRGGBB colours, t = 0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def shade(c, t=0.22):
    return mix(c, OL, t)


def light(c, t=0.45):
    return mix(c, "#FFFFFF", t)


def col(c):
    return PAL.get(c, c)


# ---------------------------------------------------------------- svg helpers
def f(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pts(points):
    return " ".join("%s %s" % (f(x), f(y)) for x, y in points)


def path(d, fill, stroke=OL, sw=OLW, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
    return s + extra + "/>"


def line(d, stroke, sw, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (d, stroke, f(sw), extra))


def circle(x, y, r, fill, stroke=OL, sw=OLW, extra=""):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(x), f(y), f(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def ellipse(x, y, rx, ry, fill, stroke=OL, sw=OLW, extra=""):
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (f(x), f(y), f(rx), f(ry), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def rect(x, y, w, h, fill, rx=0, stroke=OL, sw=OLW, extra=""):
    s = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % (f(x), f(y), f(w), f(h), f(rx), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def g(content, extra=""):
    return "<g%s>%s</g>" % (extra, content)


def mirror(content, cx=CX):
    return '<g transform="matrix(-1 0 0 1 %s 0)">%s</g>' % (f(2 * cx), content)


def both(content):
    return content + mirror(content)


def svg(w, h, content, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, d, content))


def star_pts(x, y, r1, r2, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        out.append((x + r * math.cos(a), y + r * math.sin(a)))
    return out


def star(x, y, r, fill, stroke=OL, sw=OLW, inner=0.48, extra=""):
    return path("M" + pts(star_pts(x, y, r, r * inner)) + "Z", fill, stroke, sw, extra)


def heart_d(x, y, s):
    """Heart centred at (x, y), about 2s wide."""
    return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        f(x), f(y + s * 0.9),
        f(x - s * 1.3), f(y + s * 0.1), f(x - s * 0.9), f(y - s * 0.95), f(x), f(y - s * 0.35),
        f(x + s * 0.9), f(y - s * 0.95), f(x + s * 1.3), f(y + s * 0.1), f(x), f(y + s * 0.9)))


def heart(x, y, s, fill, stroke=OL, sw=OLW):
    return path(heart_d(x, y, s), fill, stroke, sw)


def flower(x, y, r, petal, centre="#FFE27A", n=5, sw=OLW * 0.7):
    out = ""
    for i in range(n):
        a = math.radians(-90 + i * 360 / n)
        out += circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.5, petal, OL, sw)
    return out + circle(x, y, r * 0.34, centre, OL, sw)


def polyd(points, closed=False):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + ("Z" if closed else "")


# ---------------------------------------------------------------- body geometry
HEAD = (400, 440, 190, 188)          # face ellipse cx, cy, rx, ry
EYE_L, EYE_R = (326, 492), (474, 492)
BROW_Y = 418
MOUTH = (400, 582)
ARM = [(336, 712), (298, 828), (258, 946)]        # left arm centre line (viewer's left)
HAND = (251, 972)
HAND_R = 25
ARM_W = 40
LEG = [(364, 920), (362, 1100), (364, 1280)]
FOOT = (362, 1300)
LEG_W = 64
TORSO_D = ("M 334 698 C 318 700 312 712 313 730 L 322 850 C 322 880 316 904 318 930 "
           "L 330 965 L 470 965 L 482 930 C 484 904 478 880 478 850 L 487 730 "
           "C 488 712 482 700 466 698 Z")


def mir_pt(p):
    return (W - p[0], p[1])


def seg_point(poly, t):
    """Point at fraction t (0..1) of a polyline's length, and the sub-polyline to it."""
    lens = [math.dist(poly[i], poly[i + 1]) for i in range(len(poly) - 1)]
    total = sum(lens)
    want = total * t
    out = [poly[0]]
    for i, L in enumerate(lens):
        if want <= L:
            a, b = poly[i], poly[i + 1]
            k = want / L if L else 0
            out.append((a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k))
            return out
        want -= L
        out.append(poly[i + 1])
    return out


def sub_poly(poly, t0, t1):
    a = seg_point(poly, t0)[-1]
    part = seg_point(poly, t1)
    keep = [p for p in part[1:-1] if math.dist(poly[0], p) > math.dist(poly[0], a) + 0.1]
    return [a] + keep + [part[-1]]


def limb(poly, width, fill, outline=True, cap="round"):
    """A limb or sleeve drawn as a thick stroke with an outline stroke under it."""
    d = polyd(poly)
    out = ""
    if outline:
        out += ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                'stroke-linecap="%s"/>' % (d, OL, f(width + 2 * OLW), cap))
    out += ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="%s"/>' % (d, fill, f(width), cap))
    return out


def limb_outline(poly, width, cap="round"):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="%s"/>' % (polyd(poly), OL, f(width + 2 * OLW), cap))


def limb_fill(poly, width, fill, cap="round"):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="%s"/>' % (polyd(poly), fill, f(width), cap))


def arms():
    return ARM, [mir_pt(p) for p in ARM]


def legs():
    return LEG, [mir_pt(p) for p in LEG]


# ---------------------------------------------------------------- body
def draw_body(skin, under):
    skin = "#" + skin
    al, ar = arms()
    ll, lr = legs()
    fl = (FOOT[0], FOOT[1])
    fr = mir_pt(FOOT)
    o = ""
    # outline pass
    for a in (al, ar):
        o += limb_outline(a, ARM_W)
    for lg in (ll, lr):
        o += limb_outline(lg, LEG_W)
    for fx, fy in (fl, fr):
        o += ellipse(fx, fy, 36 + OLW, 20 + OLW, OL, None)
    for hx, hy in (HAND, mir_pt(HAND)):
        o += circle(hx, hy, HAND_R + OLW, OL, None)
    o += path(TORSO_D, OL, OL, 2 * OLW)
    o += rect(377, 610, 46, 100, OL, 10, OL, 2 * OLW)
    # fill pass
    for a in (al, ar):
        o += limb_fill(a, ARM_W, skin)
    for lg in (ll, lr):
        o += limb_fill(lg, LEG_W, skin)
    for fx, fy in (fl, fr):
        o += ellipse(fx, fy, 36, 20, skin, None)
    for hx, hy in (HAND, mir_pt(HAND)):
        o += circle(hx, hy, HAND_R, skin, None)
        o += line("M %s %s q 6 -8 14 -6" % (f(hx - 12), f(hy + 4)), shade(skin, 0.35), 3)
    o += path(TORSO_D, skin, None)
    o += rect(377, 610, 46, 100, skin, 10, None)
    o += line("M 380 690 Q 400 700 420 690", shade(skin, 0.25), 3)
    # knees
    for x in (362, 438):
        o += line("M %s 1104 q 8 6 16 0" % f(x - 8), shade(skin, 0.3), 3)
    # head
    o += circle(212, 484, 30, skin) + circle(588, 484, 30, skin)
    o += line("M 204 480 q 10 -10 16 6", shade(skin, 0.3), 3) + line("M 596 480 q -10 -10 -16 6", shade(skin, 0.3), 3)
    o += ellipse(*HEAD, skin)
    # face base: blush and a tiny nose
    o += ellipse(300, 558, 30, 15, "#FF8FA8", None, extra=' opacity="0.45"')
    o += ellipse(500, 558, 30, 15, "#FF8FA8", None, extra=' opacity="0.45"')
    o += line("M 396 540 q 4 4 8 0", shade(skin, 0.4), 3.5)
    # underwear: camisole and shorts
    u = col(under)
    cam = ("M 334 724 L 466 724 L 474 850 C 476 872 478 888 480 900 L 320 900 "
           "C 322 888 324 872 326 850 Z")
    o += path("M 322 890 L 478 890 L 484 930 L 474 978 L 410 984 L 400 966 L 390 984 L 326 978 L 316 930 Z",
              u, OL, OLW - 1)
    o += path(cam, u, OL, OLW - 1)
    o += line("M 342 726 L 350 702", u, 8) + line("M 458 726 L 450 702", u, 8)
    o += line("M 334 724 Q 400 744 466 724", shade(u, 0.25), 3)
    o += circle(400, 742, 7, light(u, 0.0) if under != "white" else "#FFC7DD", OL, 2.5)
    return o


# ---------------------------------------------------------------- registry
ITEMS = []        # dicts describing every dress item (tables + art)
HAND_DRAWN_PREFIXES = ("Title", "dicestaticui")  # pictures in art/item/ that this script leaves alone
PICTURES = {}     # item picture name -> svg text (content/art/item/<name>.svg)


def add_picture(name, text):
    if name in PICTURES:
        raise SystemExit("duplicate picture " + name)
    PICTURES[name] = text


# ---------------------------------------------------------------- hair
# Hair is drawn near white so that the game's hair tint (a multiply) gives
# the chosen colour; "<id>light" holds the untinted highlight.
HAIR = "#FFFFFF"
HAIR_SH = "#D8D0E0"
HAIR_SH2 = "#EAE4EE"


def strands(lines_, sw=4):
    return "".join(line(d, HAIR_SH, sw) for d in lines_)


def front_path(edge, lock_l=600, lock_r=600, lock_w=52, outer=(206, 214), top_y=445, lock_curl=0):
    """Front hair: cap over the head, side locks, and a bangs edge.

    edge: SVG path commands drawn from the right temple (552, ty) to the
    left temple (248, ty); it must end at the left temple."""
    rx, ry = outer
    lx0, rx0 = CX - rx, CX + rx
    d = "M %s %s " % (f(lx0 + lock_w), f(lock_l))
    d += "Q %s %s %s %s " % (f(lx0 + lock_w * 0.4), f(lock_l + 26 + lock_curl), f(lx0 + 2 - lock_curl), f(lock_l - 8))
    d += "L %s %s " % (f(lx0), f(top_y))
    d += "A %s %s 0 0 1 %s %s " % (f(rx), f(ry), f(rx0), f(top_y))
    d += "L %s %s " % (f(rx0 - 2 + lock_curl), f(lock_r - 8))
    d += "Q %s %s %s %s " % (f(rx0 - lock_w * 0.4), f(lock_r + 26 + lock_curl), f(rx0 - lock_w), f(lock_r))
    d += edge + " Z"
    return d


def scallops(xs_tips, ys_tips, notch_y, start, end):
    """Bangs edge through tips; xs from right to left."""
    d = "L %s %s " % (f(start[0]), f(start[1]))
    px, py = start
    for x, y in zip(xs_tips, ys_tips):
        d += "Q %s %s %s %s " % (f((px + x) / 2 + 6), f(y - 4), f(x), f(y))
        nx = x - 30
        d += "Q %s %s %s %s " % (f(x - 6), f(notch_y - 10), f(nx), f(notch_y))
        px, py = nx, notch_y
    d += "Q %s %s %s %s" % (f((px + end[0]) / 2), f(end[1] + 10), f(end[0]), f(end[1]))
    return d


def hair_shine_front(y=318, x0=268, x1=532, extra=""):
    """A broken band of shine across the crown."""
    out = ""
    n = 5
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 34 * (2 * t - 1) ** 2 - 6
        a = (t - 0.5) * 46
        out += path("M %s %s q 14 -14 28 0 q -14 22 -28 0 Z" % (f(x - 14), f(yy)), "#FFFFFF", None,
                    ' opacity="0.8" transform="rotate(%s %s %s)"' % (f(a), f(x), f(yy)))
    return out + extra


FRONT_STYLES = {}


def front_style(fn):
    FRONT_STYLES[fn.__name__[3:]] = fn
    return fn


@front_style
def fh_blunt():
    edge = "L 552 386 Q 400 404 248 386"
    body = path(front_path(edge, 650, 650, 56), HAIR)
    body += strands(["M 300 300 Q 290 340 292 380", "M 360 270 Q 355 330 358 392", "M 440 270 Q 445 330 442 392",
                     "M 500 300 Q 510 340 508 380", "M 222 470 Q 220 560 226 630", "M 578 470 Q 580 560 574 630"])
    return body, hair_shine_front()


@front_style
def fh_swept():
    edge = "L 552 420 Q 520 360 470 350 Q 420 345 370 318 Q 320 300 280 330 Q 262 350 248 372"
    body = path(front_path(edge, 590, 620, 50), HAIR)
    body += strands(["M 330 270 Q 400 300 470 352", "M 420 262 Q 480 300 530 380", "M 280 290 Q 330 290 372 320",
                     "M 222 470 Q 222 530 226 580"])
    return body, hair_shine_front(310)


@front_style
def fh_curtain():
    edge = "L 552 430 Q 530 340 470 318 Q 420 300 400 262 Q 380 300 330 318 Q 270 340 248 430"
    body = path(front_path(edge, 640, 640, 54), HAIR)
    body += strands(["M 400 262 Q 440 310 500 340", "M 400 262 Q 360 310 300 340", "M 222 470 Q 220 560 226 620",
                     "M 578 470 Q 580 560 574 620"])
    return body, hair_shine_front(300, 280, 520)


@front_style
def fh_spiky():
    edge = scallops([520, 460, 400, 340, 280], [408, 414, 418, 414, 408], 372, (552, 372), (248, 372))
    body = path(front_path(edge, 560, 560, 48), HAIR)
    body += strands(["M 340 280 Q 335 330 340 400", "M 400 270 Q 400 330 400 405", "M 460 280 Q 465 330 460 400"])
    return body, hair_shine_front()


@front_style
def fh_fluffy():
    edge = ""
    for i, x in enumerate([552, 500, 450, 400, 350, 300]):
        nx = x - 50 if x > 300 else 248
        edge += "%s %s %s " % ("L" if i == 0 else "", f(x), "386") if i == 0 else ""
        edge += "A 27 30 0 0 1 %s 386 " % f(nx)
    body = path(front_path(edge, 590, 590, 58, lock_curl=8), HAIR)
    # bumpy outer curls
    for a in range(200, 345, 18):
        r = math.radians(a)
        body += circle(CX + 206 * math.cos(r), 445 + 214 * math.sin(r), 30, HAIR, OL, OLW)
    body += path(front_path(edge, 590, 590, 58, lock_curl=8), HAIR, None)
    body += strands(["M 330 300 q 20 20 0 40", "M 470 300 q -20 20 0 40", "M 400 280 q 20 20 0 40"])
    return body, hair_shine_front(322)


@front_style
def fh_pixie():
    edge = "L 552 360 Q 530 380 520 408 Q 500 370 470 360 Q 440 392 420 410 Q 400 370 370 356 Q 340 386 320 404 Q 300 366 270 352 Q 258 370 248 380"
    body = path(front_path(edge, 520, 520, 44), HAIR)
    body += strands(["M 330 280 Q 340 330 320 400", "M 420 270 Q 430 330 420 405", "M 500 290 Q 515 330 518 400"])
    return body, hair_shine_front(312)


@front_style
def fh_cowlick():
    edge = scallops([515, 455, 395, 335, 285], [404, 412, 400, 412, 404], 370, (552, 372), (248, 372))
    d = front_path(edge, 600, 600, 50)
    body = path("M 400 240 C 380 170 460 150 470 200 C 475 230 440 230 430 210", HAIR, OL, OLW)
    body += path(d, HAIR)
    body += strands(["M 350 270 Q 345 330 340 400", "M 450 270 Q 455 330 452 400", "M 222 470 Q 222 540 228 590"])
    return body, hair_shine_front()


@front_style
def fh_heart():
    edge = ("L 552 400 Q 520 380 470 388 Q 440 392 420 360 Q 410 330 400 350 Q 390 330 380 360 "
            "Q 360 392 330 388 Q 280 380 248 400")
    body = path(front_path(edge, 660, 660, 54), HAIR)
    body += strands(["M 400 250 L 400 345", "M 330 280 Q 320 330 330 385", "M 470 280 Q 480 330 470 385"])
    return body, hair_shine_front(305)


@front_style
def fh_princess():
    edge = "L 552 392 A 52 40 0 0 1 452 392 A 52 40 0 0 1 348 392 A 52 40 0 0 1 248 392"
    body = path(front_path(edge, 700, 700, 60, lock_curl=14), HAIR)
    body += strands(["M 400 265 L 400 355", "M 300 300 Q 300 340 300 380", "M 500 300 Q 500 340 500 380",
                     "M 222 480 Q 216 600 232 690", "M 578 480 Q 584 600 568 690"])
    # little curl ends
    body += circle(214, 700, 16, HAIR) + circle(586, 700, 16, HAIR)
    return body, hair_shine_front(310)


@front_style
def fh_braidband():
    edge = "L 552 398 Q 500 350 440 362 Q 390 372 350 350 Q 300 330 248 392"
    body = path(front_path(edge, 610, 610, 52), HAIR)
    # braid across the crown
    for i in range(9):
        t = i / 8.0
        a = math.radians(200 + 140 * t)
        x, y = CX + 178 * math.cos(a), 448 + 186 * math.sin(a)
        body += ellipse(x, y, 24, 15, HAIR, OL, OLW - 1, extra=' transform="rotate(%s %s %s)"' % (f(math.degrees(a) + 90 + 25), f(x), f(y)))
    body += strands(["M 300 345 Q 340 345 370 352", "M 430 362 Q 490 352 530 380"])
    return body, hair_shine_front(292, 290, 510)


def back_base(bottom, top=222, rx=214, spread=0, tip="flat"):
    """Back hair: round behind the head and falling to `bottom`."""
    lx, rxx = CX - rx, CX + rx
    d = "M %s 450 A %s %s 0 0 1 %s 450 " % (f(lx), f(rx), f(450 - top), f(rxx))
    d += "C %s %s %s %s %s %s " % (f(rxx + 8), f(600), f(rxx + spread), f(bottom - 120), f(rxx + spread - 6), f(bottom))
    if tip == "flat":
        d += "Q %s %s %s %s " % (f(CX), f(bottom + 24), f(lx - spread + 6), f(bottom))
    elif tip == "v":
        n = 6
        x0, x1 = rxx + spread - 6, lx - spread + 6
        for i in range(n):
            xa = x0 + (x1 - x0) * (i + 0.5) / n
            xb = x0 + (x1 - x0) * (i + 1) / n
            d += "L %s %s L %s %s " % (f(xa), f(bottom + 26), f(xb), f(bottom - (4 if i < n - 1 else 0)))
    elif tip == "in":
        d += "Q %s %s %s %s Q %s %s %s %s " % (f(rxx - 20), f(bottom + 20), f(CX + 60), f(bottom - 20),
                                            f(CX), f(bottom - 36), f(CX - 60), f(bottom - 20))
        d += "Q %s %s %s %s " % (f(lx + 20), f(bottom + 20), f(lx - spread + 6), f(bottom))
    d += "C %s %s %s %s %s 450 Z" % (f(lx - spread), f(bottom - 120), f(lx - 8), f(600), f(lx))
    return d


def shine_back(xs=(232, 568), y0=620, y1=760):
    out = ""
    for x in xs:
        out += line("M %s %s Q %s %s %s %s" % (f(x), f(y0), f(x - 6 if x < CX else x + 6), f((y0 + y1) / 2), f(x), f(y1)),
                    "#FFFFFF", 9, ' opacity="0.75"')
    return out


BACK_STYLES = {}


def back_style(fn):
    BACK_STYLES[fn.__name__[3:]] = fn
    return fn


@back_style
def bh_long():
    d = back_base(1010, spread=34, tip="v")
    body = path(d, HAIR) + strands(["M 214 600 Q 200 800 210 990", "M 586 600 Q 600 800 590 990",
                                    "M 250 700 Q 246 850 252 990", "M 550 700 Q 554 850 548 990"])
    return body, shine_back(y0=640, y1=880)


@back_style
def bh_bob():
    d = back_base(660, spread=18, tip="in")
    body = path(d, HAIR) + strands(["M 205 520 Q 200 600 215 650", "M 595 520 Q 600 600 585 650"])
    return body, shine_back((206, 594), 560, 630)


def tail(x_root, y_root, x_end, y_end, width, side):
    s = -1 if side == "l" else 1
    d = "M %s %s " % (f(x_root - width * 0.3 * s), f(y_root))
    d += "C %s %s %s %s %s %s " % (f(x_root + s * width * 1.6), f(y_root + 60), f(x_end + s * width * 1.4), f(y_end - 260),
                                   f(x_end + s * 8), f(y_end))
    d += "Q %s %s %s %s " % (f(x_end - s * 10), f(y_end - 30), f(x_end - s * width * 0.5), f(y_end - 60))
    d += "C %s %s %s %s %s %s Z" % (f(x_end - s * width * 0.2), f(y_end - 260), f(x_root + s * width * 0.2), f(y_root + 150),
                                    f(x_root + width * 0.5 * s), f(y_root + 40))
    return d


@back_style
def bh_twintails():
    body = path(back_base(620, spread=6, tip="flat"), HAIR)
    body += path(tail(236, 330, 150, 960, 80, "l"), HAIR) + path(tail(564, 330, 650, 960, 80, "r"), HAIR)
    body += strands(["M 190 420 Q 150 620 160 900", "M 610 420 Q 650 620 640 900"])
    body += ellipse(232, 322, 22, 30, HAIR) + ellipse(568, 322, 22, 30, HAIR)
    return body, shine_back((170, 630), 560, 760)


@back_style
def bh_sideponytail():
    body = path(back_base(630, spread=6, tip="flat"), HAIR)
    body += path(tail(570, 310, 690, 880, 90, "r"), HAIR)
    body += strands(["M 625 420 Q 680 600 680 840"]) + ellipse(566, 302, 26, 32, HAIR)
    return body, shine_back((660,), 520, 720)


@back_style
def bh_buns():
    body = path(back_base(610, spread=4, tip="in"), HAIR)
    for x in (236, 564):
        body += circle(x, 268, 74, HAIR) + line("M %s 230 q 30 30 0 70" % f(x - 20), HAIR_SH, 4)
    return body, ellipse(214, 236, 16, 9, "#FFFFFF", None, ' opacity="0.8"') + ellipse(546, 236, 16, 9, "#FFFFFF", None, ' opacity="0.8"')


@back_style
def bh_waves():
    lx, rxx = CX - 214, CX + 214
    d = "M %s 450 A 214 228 0 0 1 %s 450 " % (f(lx), f(rxx))
    y = 450
    x = rxx
    side = []
    for i in range(6):
        y2 = y + 100
        d += "Q %s %s %s %s " % (f(x + (44 if i % 2 == 0 else -4)), f(y + 50), f(x + 6 * (i % 2 == 0) + 8), f(y2))
        y = y2
    d += "Q %s 1090 %s 1050 Q %s 1080 %s 1050 Q %s 1090 %s 1050 " % (f(CX + 120), f(CX + 40), f(CX), f(CX - 40), f(CX - 120), f(lx - 14))
    y = 1050
    x = lx
    for i in range(6):
        y2 = y - 100
        d += "Q %s %s %s %s " % (f(x - (44 if i % 2 == 1 else -4)), f(y - 50), f(x - 8 * (i % 2 == 1)), f(max(y2, 450)))
        y = y2
    d += "Z"
    body = path(d, HAIR) + strands(["M 220 600 Q 190 760 230 1000", "M 580 600 Q 610 760 570 1000"])
    return body, shine_back((214, 586), 640, 820)


@back_style
def bh_braids():
    body = path(back_base(640, spread=6, tip="in"), HAIR)
    for x, s in ((226, -1), (574, 1)):
        for i in range(8):
            y = 620 + i * 48
            body += ellipse(x + s * i * 3, y, 34 - i * 1.2, 30, HAIR, OL, OLW)
            body += line("M %s %s q %s 10 %s 20" % (f(x + s * i * 3 - 16), f(y - 8), f(16), f(32)), HAIR_SH, 3)
        body += path("M %s 1000 l -18 50 l 36 0 Z" % f(x + s * 24), HAIR)
        body += ellipse(x + s * 24, 996, 24, 12, HAIR)
    return body, shine_back((210, 590), 540, 600)


@back_style
def bh_cloud():
    body = ""
    cs = [(400, 240, 110), (270, 290, 100), (530, 290, 100), (215, 420, 95), (585, 420, 95),
          (200, 560, 92), (600, 560, 92), (215, 690, 86), (585, 690, 86), (290, 760, 80), (510, 760, 80), (400, 780, 80)]
    for x, y, r in cs:
        body += circle(x, y, r + 0, HAIR, OL, OLW)
    body += path(back_base(760, spread=0), HAIR, None)
    for x, y, r in cs:
        body += circle(x, y, r - OLW / 2 - 1, HAIR, None)
    body += strands(["M 215 600 q 20 30 0 60", "M 585 600 q -20 30 0 60", "M 290 720 q 20 20 0 40", "M 510 720 q -20 20 0 40"])
    return body, shine_back((200, 600), 520, 620)


@back_style
def bh_shag():
    body = path(back_base(640, spread=10, tip="v"), HAIR)
    body += strands(["M 210 520 L 214 640", "M 590 520 L 586 640"])
    return body, shine_back((206, 594), 540, 620)


@back_style
def bh_royal():
    d = back_base(1120, spread=50, tip="flat")
    body = path(d, HAIR)
    for x in (200, 290, 400, 510, 600):
        body += circle(x, 1118, 40, HAIR, OL, OLW) + line("M %s 1110 a 16 16 0 1 1 16 16" % f(x - 8), HAIR_SH, 4)
    body += strands(["M 200 620 Q 176 860 200 1080", "M 600 620 Q 624 860 600 1080", "M 290 760 Q 286 900 290 1080",
                     "M 510 760 Q 514 900 510 1080"])
    return body, shine_back((196, 604), 640, 900)


# ---------------------------------------------------------------- face
def eye_open(x, y, iris, s=1.0, lashes=True, pupil=None, flip=False, shape="round"):
    """One open eye centred at (x, y)."""
    rx, ry = 36 * s, 44 * s
    o = ellipse(x, y, rx, ry, "#FFFFFF", OL, 4)
    o += ellipse(x, y + 4 * s, rx * 0.82, ry * 0.86, iris, None)
    o += ellipse(x, y + 10 * s, rx * 0.55, ry * 0.55, shade(iris, 0.45), None)
    if shape == "star":
        o += star(x, y + 8 * s, 22 * s, "#FFF6B0", None)
    elif shape == "heart":
        o += heart(x, y + 8 * s, 15 * s, "#FF6F9C", None)
    else:
        o += ellipse(x, y + 10 * s, rx * 0.3, ry * 0.3, "#2E2230", None)
    o += circle(x - 12 * s, y - 12 * s, 10 * s, "#FFFFFF", None)
    o += circle(x + 10 * s, y + 18 * s, 5 * s, "#FFFFFF", None, extra=' opacity="0.9"')
    # upper lid line
    d = "M %s %s Q %s %s %s %s" % (f(x - rx - 6), f(y - 8 * s), f(x), f(y - ry - 18 * s), f(x + rx + 6), f(y - 8 * s))
    o += line(d, OL, 9 * s)
    if lashes:
        sx = 1 if not flip else -1
        ex = x + sx * (rx + 4)
        o += line("M %s %s l %s %s" % (f(ex), f(y - 10 * s), f(sx * 14 * s), f(-10 * s)), OL, 6 * s)
        o += line("M %s %s l %s %s" % (f(ex - sx * 8 * s), f(y - 26 * s), f(sx * 12 * s), f(-14 * s)), OL, 5 * s)
    return o


def eye_closed(x, y, s=1.0, flip=False, happy=False):
    if happy:
        d = "M %s %s Q %s %s %s %s" % (f(x - 32 * s), f(y + 8 * s), f(x), f(y - 34 * s), f(x + 32 * s), f(y + 8 * s))
    else:
        d = "M %s %s Q %s %s %s %s" % (f(x - 34 * s), f(y - 2 * s), f(x), f(y + 22 * s), f(x + 34 * s), f(y - 2 * s))
    o = line(d, OL, 8 * s)
    if not happy:
        sx = -1 if flip else 1
        o += line("M %s %s l %s %s" % (f(x + sx * 32 * s), f(y), f(sx * 12 * s), f(-6 * s)), OL, 5 * s)
    return o


def eye_half(x, y, iris, s=1.0, flip=False):
    rx, ry = 36 * s, 44 * s
    clip = "M %s %s L %s %s L %s %s L %s %s Z" % (f(x - rx - 8), f(y + 4), f(x + rx + 8), f(y + 4),
                                                f(x + rx + 8), f(y + ry + 8), f(x - rx - 8), f(y + ry + 8))
    o = path("M %s %s A %s %s 0 0 0 %s %s Z" % (f(x - rx), f(y + 4), f(rx), f(ry), f(x + rx), f(y + 4)), "#FFFFFF", OL, 4)
    o += path("M %s %s A %s %s 0 0 0 %s %s Z" % (f(x - rx * 0.8), f(y + 4), f(rx * 0.8), f(ry * 0.8), f(x + rx * 0.8), f(y + 4)), iris, None)
    o += line("M %s %s Q %s %s %s %s" % (f(x - rx - 6), f(y + 4), f(x), f(y - 4), f(x + rx + 6), f(y + 4)), OL, 9 * s)
    sx = -1 if flip else 1
    o += line("M %s %s l %s %s" % (f(x + sx * (rx + 4)), f(y + 2), f(sx * 14 * s), f(-8 * s)), OL, 6 * s)
    return o


def eyes_pair(fn_l, fn_r=None):
    fn_r = fn_r or fn_l
    return fn_l(EYE_L[0], EYE_L[1], True) + fn_r(EYE_R[0], EYE_R[1], False)


def eye_set(iris, shape="round", s=1.0):
    return eyes_pair(lambda x, y, left: eye_open(x, y, iris, s, True, None, left, shape))


def eye_dot():
    return eyes_pair(lambda x, y, left: ellipse(x, y + 6, 17, 22, "#2E2230", None)
                     + circle(x - 5, y - 2, 6, "#FFFFFF", None)
                     + line("M %s %s q 22 -16 44 0" % (f(x - 22), f(y - 30)), OL, 5))


def eye_sleepy(iris):
    return eyes_pair(lambda x, y, left: eye_half(x, y, iris, 1.0, left))


def eye_happy():
    return eyes_pair(lambda x, y, left: eye_closed(x, y, 1.0, left, happy=True))


def eye_wink(iris):
    return (eye_open(EYE_L[0], EYE_L[1], iris, 1.0, True, None, True)
            + eye_closed(EYE_R[0], EYE_R[1], 1.0, False, happy=True))


def eye_closed_pair():
    return eyes_pair(lambda x, y, left: eye_closed(x, y, 1.0, left))


def brow_pair(d_left, sw=9, color=BROW):
    """d_left: path relative to the left brow centre; mirrored for the right."""
    xl, xr = EYE_L[0], EYE_R[0]
    return (line("M %s %s %s" % (f(xl - 30), f(BROW_Y), d_left), color, sw)
            + mirror(line("M %s %s %s" % (f(xl - 30), f(BROW_Y), d_left), color, sw)))


BROWS = {
    "arch": ("q 30 -18 60 0", 8),
    "round": ("q 30 -14 60 -2", 13),
    "cheer": ("q 34 -4 60 -16", 8),
    "surprised": ("m 0 -14 q 30 -22 60 -2", 8),
    "dash": ("m 12 0 l 36 -2", 10),
    "wavy": ("q 15 -12 30 -4 q 15 8 30 -4", 7),
    "worried": ("m 0 -12 q 34 2 60 10", 8),
    "bold": ("q 30 -24 60 -6", 15),
}


def mouth_shape(kind):
    x, y = MOUTH
    if kind == "smile":
        return line("M %s %s Q %s %s %s %s" % (f(x - 24), f(y - 4), f(x), f(y + 20), f(x + 24), f(y - 4)), OL, 6)
    if kind == "open":
        o = path("M %s %s Q %s %s %s %s Z" % (f(x - 30), f(y - 8), f(x), f(y + 46), f(x + 30), f(y - 8)), "#C4425E", OL, 5)
        o += path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(x - 16), f(y + 18), f(x), f(y + 8), f(x + 16), f(y + 18),
                                                        f(x), f(y + 32), f(x - 16), f(y + 18)), "#FF8FA3", None)
        return o
    if kind == "cat":
        return line("M %s %s q 12 16 24 0 q 12 16 24 0" % (f(x - 24), f(y - 4)), OL, 6)
    if kind == "o":
        return ellipse(x, y + 6, 12, 15, "#C4425E", OL, 5)
    if kind == "tongue":
        o = line("M %s %s Q %s %s %s %s" % (f(x - 26), f(y - 4), f(x), f(y + 14), f(x + 26), f(y - 4)), OL, 6)
        o += path("M %s %s q 0 22 13 22 q 13 0 13 -22 Z" % (f(x - 2), f(y + 6)), "#FF8FA3", OL, 4)
        return o
    if kind == "grin":
        o = path("M %s %s Q %s %s %s %s Z" % (f(x - 34), f(y - 8), f(x), f(y + 40), f(x + 34), f(y - 8)), "#FFFFFF", OL, 5)
        o += line("M %s %s L %s %s" % (f(x - 30), f(y + 4), f(x + 30), f(y + 4)), "#E6D6DE", 3)
        return o
    if kind == "tiny":
        return line("M %s %s q 10 8 20 0" % (f(x - 10), f(y)), OL, 5)
    if kind == "kiss":
        return heart(x, y + 6, 13, "#FF6F9C", OL, 4)
    if kind == "laugh":
        o = path("M %s %s Q %s %s %s %s Z" % (f(x - 40), f(y - 12), f(x), f(y + 56), f(x + 40), f(y - 12)), "#C4425E", OL, 5)
        o += path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(x - 22), f(y + 26), f(x), f(y + 12), f(x + 22), f(y + 26),
                                                        f(x), f(y + 42), f(x - 22), f(y + 26)), "#FF8FA3", None)
        o += path("M %s %s L %s %s L %s %s Z" % (f(x - 32), f(y - 8), f(x + 32), f(y - 8), f(x + 26), f(y + 4)), "#FFFFFF", None)
        return o
    if kind == "pout":
        return line("M %s %s q 8 -10 14 0 q 6 -10 14 0" % (f(x - 14), f(y + 6)), OL, 5)
    raise KeyError(kind)


# ---------------------------------------------------------------- clothes
def neckline(kind):
    if kind == "v":
        return "M 366 694 L 400 766 L 434 694"
    if kind == "round":
        return "M 372 694 Q 400 716 428 694"
    if kind == "boat":
        return "M 340 702 Q 400 726 460 702"
    return "M 366 694 Q 400 742 434 694"     # scoop


def top_torso_d(hem=920, neck="scoop", flare=0):
    d = neckline(neck)
    d += " L 468 697 C 490 700 494 716 494 732 L 486 850 C 486 878 %s 900 %s %s" % (f(490 + flare), f(492 + flare), f(hem))
    d += " Q 400 %s %s %s" % (f(hem + 10), f(308 - flare), f(hem))
    d += " C %s 900 314 878 314 850 L 306 732 C 306 716 310 700 332 697 Z" % f(310 - flare)
    return d


def sleeve_end(side, t, width, color=OL, sw=4):
    """A short line across the sleeve opening at fraction t of the arm."""
    p = seg_point(side, t)
    a, b = p[-2], p[-1]
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L * (width / 2 + OLW / 2), dx / L * (width / 2 + OLW / 2)
    return line("M %s %s L %s %s" % (f(b[0] + nx), f(b[1] + ny), f(b[0] - nx), f(b[1] - ny)), color, sw)


def sleeves(t, width, fill, cuff=None, puff=0, part="outline"):
    """Both sleeves along the arms, from the shoulder to fraction t (flat opening)."""
    out = ""
    for side in (ARM, [mir_pt(p) for p in ARM]):
        left = side is ARM
        t_round = max(0.02, t - 0.12)
        p_round = seg_point(side, t_round)
        p_butt = sub_poly(side, max(0.0, t - 0.16), t) if t > 0.16 else seg_point(side, t)
        if part == "outline":
            out += limb_outline(p_round, width)
            out += limb_outline(p_butt, width, "butt")
            if puff:
                out += circle(side[0][0] + (-6 if left else 6), side[0][1] + 8, puff + OLW, OL, None)
        else:
            out += limb_fill(p_round, width, fill)
            out += limb_fill(p_butt, width, fill, "butt")
            if puff:
                out += circle(side[0][0] + (-6 if left else 6), side[0][1] + 8, puff, fill, None)
                out += line("M %s %s q 0 20 %s 34" % (f(side[0][0] + (-14 if left else 14)), f(side[0][1] - 6),
                                                      f(-8 if left else 8)), shade(fill, 0.2), 3)
            if cuff:
                out += limb_fill(sub_poly(side, max(0, t - 0.05), t), width, cuff, "butt")
                out += sleeve_end(side, max(0, t - 0.05), width, shade(cuff, 0.3), 3)
            out += sleeve_end(side, t, width)
    return out


def top(fill, hem=920, neck="scoop", sleeve=0.35, sw=ARM_W + 16, cuff=None, puff=0, details="", flare=0):
    fill = col(fill)
    o = ""
    if sleeve:
        o += sleeves(sleeve, sw, fill, cuff and col(cuff), puff, "outline")
    o += path(top_torso_d(hem, neck, flare), fill)
    if sleeve:
        o += sleeves(sleeve, sw, fill, cuff and col(cuff), puff, "fill")
    o += line(neckline(neck), shade(fill, 0.3), 4)
    return o + details


def clip_group(cid, clip_d, content):
    return ('<clipPath id="%s"><path d="%s"/></clipPath><g clip-path="url(#%s)">%s</g>' % (cid, clip_d, cid, content))


def stripes(x0, x1, y0, y1, step, width, color, vertical=False):
    out = ""
    if vertical:
        x = x0
        while x < x1:
            out += rect(x, y0, width, y1 - y0, color, 0, None)
            x += step
    else:
        y = y0
        while y < y1:
            out += rect(x0, y, x1 - x0, width, color, 0, None)
            y += step
    return out


def dots(x0, x1, y0, y1, step, r, color):
    out = ""
    row = 0
    y = y0
    while y < y1:
        x = x0 + (step / 2 if row % 2 else 0)
        while x < x1:
            out += circle(x, y, r, color, None)
            x += step
        y += step * 0.8
        row += 1
    return out


def skirt_d(waist=872, hem=1040, flare=70, hem_style="curve", wtop=156):
    lx, rx = CX - wtop / 2, CX + wtop / 2
    hl, hr = lx - flare, rx + flare
    d = "M %s %s L %s %s " % (f(lx), f(waist), f(rx), f(waist))
    d += "C %s %s %s %s %s %s " % (f(rx + flare * 0.2), f(waist + 40), f(hr - 6), f(hem - 60), f(hr), f(hem))
    if hem_style == "curve":
        d += "Q %s %s %s %s " % (f(CX), f(hem + 24), f(hl), f(hem))
    elif hem_style == "scallop":
        n = 6
        step = (hr - hl) / n
        for i in range(n):
            d += "A %s %s 0 0 1 %s %s " % (f(step / 2), f(step / 2.4), f(hr - step * (i + 1)), f(hem))
    elif hem_style == "zigzag":
        n = 8
        step = (hr - hl) / n
        for i in range(n):
            d += "L %s %s L %s %s " % (f(hr - step * (i + 0.5)), f(hem + 16), f(hr - step * (i + 1)), f(hem))
    elif hem_style == "wave":
        n = 5
        step = (hr - hl) / n
        for i in range(n):
            d += "Q %s %s %s %s " % (f(hr - step * (i + 0.5)), f(hem + 30), f(hr - step * (i + 1)), f(hem))
    d += "C %s %s %s %s %s %s Z" % (f(hl + 6), f(hem - 60), f(lx - flare * 0.2), f(waist + 40), f(lx), f(waist))
    return d


def skirt(fill, hem=1040, flare=70, hem_style="curve", waist=872, pleats=0, band=None, details="", pattern=""):
    fill = col(fill)
    d = skirt_d(waist, hem, flare, hem_style)
    o = path(d, fill)
    if pattern:
        o += clip_group(pattern[0], d, pattern[1])
        o += path(d, "none")
    for i in range(pleats):
        t = (i + 1) / (pleats + 1)
        x_top = CX - 78 + 156 * t
        x_bot = CX - 78 - flare + (156 + 2 * flare) * t
        o += line("M %s %s L %s %s" % (f(x_top), f(waist + 20), f(x_bot), f(hem + 6)), shade(fill, 0.25), 3.5)
    if band:
        o += path("M %s %s L %s %s L %s %s L %s %s Z" % (f(CX - 80), f(waist - 6), f(CX + 80), f(waist - 6),
                                                     f(CX + 82), f(waist + 22), f(CX - 82), f(waist + 22)), col(band))
    return o + details


def pants(fill, length=1.0, flare=0, details="", waist=874, band=None, cuffc=None):
    fill = col(fill)
    ll, lr = legs()
    wid = LEG_W + 14
    o = ""
    for lg in (ll, lr):
        p = seg_point([(lg[0][0], lg[0][1] + 20)] + lg[1:], length)
        if flare:
            x = p[-1][0]
            side = -1 if lg is ll else 1
            poly = "M %s %s L %s %s L %s %s L %s %s Z" % (f(x - 36), f(waist + 60), f(x + 36), f(waist + 60),
                                                       f(x + 36 + flare * 0.4 + (flare * 0.6 if side > 0 else 0)), f(p[-1][1]),
                                                       f(x - 36 - flare * 0.4 - (flare * 0.6 if side < 0 else 0)), f(p[-1][1]))
            o += path(poly, fill)
        else:
            o += limb_outline(p, wid, "butt")
    hip = "M 316 %s L 484 %s L 490 968 Q 444 990 400 984 Q 356 990 310 968 Z" % (f(waist), f(waist))
    o += path(hip, fill)
    for lg in (ll, lr):
        p = seg_point([(lg[0][0], lg[0][1] + 20)] + lg[1:], length)
        if not flare:
            o += limb_fill(p, wid, fill, "butt")
            if cuffc:
                o += limb(sub_poly([(lg[0][0], lg[0][1] + 20)] + lg[1:], max(0, length - 0.06), length), wid, col(cuffc), True, "butt")
    if flare:
        o += path(hip, fill, None)
    end_y = seg_point([(LEG[0][0], LEG[0][1] + 20)] + LEG[1:], length)[-1][1]
    o += line("M 400 976 L 400 %s" % f(end_y), OL, 4)
    o += line("M 400 %s L 400 960" % f(waist + 10), shade(fill, 0.3), 3)
    if band:
        o += rect(314, waist - 4, 172, 24, col(band), 6)
    return o + details


def socks(fill, top_t=0.55, frill=None, details="", stripe=None):
    fill = col(fill)
    o = ""
    for lg, ft in ((LEG, FOOT), ([mir_pt(p) for p in LEG], mir_pt(FOOT))):
        poly = sub_poly(lg, top_t, 1.0)
        o += limb_outline(poly, LEG_W + 4, "butt")
        o += ellipse(ft[0], ft[1], 38 + OLW, 22 + OLW, OL, None)
        o += limb_fill(poly, LEG_W + 4, fill, "butt")
        o += ellipse(ft[0], ft[1], 38, 22, fill, None)
        if stripe:
            y0 = poly[0][1] + 20
            y = y0
            while y < ft[1] - 20:
                x = lg[1][0] + (lg[2][0] - lg[1][0]) * max(0, (y - lg[1][1])) / (lg[2][1] - lg[1][1])
                o += rect(x - (LEG_W + 4) / 2, y, LEG_W + 4, 12, col(stripe), 0, None)
                y += 30
        if frill:
            x, y = poly[0]
            o += path("M %s %s q 9 14 18 0 q 9 14 18 0 q 9 14 18 0 q 9 14 18 0 L %s %s Z" % (
                f(x - 36), f(y), f(x - 36), f(y)), col(frill), OL, 3.5)
        else:
            x, y = poly[0]
            o += rect(x - (LEG_W + 4) / 2, y, LEG_W + 4, 16, shade(fill, 0.12), 3, OL, 3.5)
    return o + details


def shoe_pair(draw_one):
    return draw_one(FOOT[0], FOOT[1], True) + draw_one(W - FOOT[0], FOOT[1], False)


def coat(fill, hem=1040, sleeve_t=0.97, lining=None, collar=None, details="", flare=20, buttons=None, cuff=None):
    fill = col(fill)
    sw = ARM_W + 22
    o = sleeves(sleeve_t, sw, fill, cuff and col(cuff), 0, "outline")
    left = ("M 332 694 L 388 696 L 390 %s Q 340 %s %s %s C %s 900 308 878 308 850 L 300 732 C 300 712 306 698 332 694 Z"
            % (f(hem), f(hem + 10), f(296 - flare), f(hem), f(298 - flare * 0.5)))
    o += path(left, fill) + mirror(path(left, fill))
    o += sleeves(sleeve_t, sw, fill, cuff and col(cuff), 0, "fill")
    if collar:
        lap = "M 340 694 L 388 696 L 392 790 L 356 740 Z"
        o += path(lap, col(collar)) + mirror(path(lap, col(collar)))
    if buttons:
        for i in range(3):
            o += circle(376, 800 + i * 70, 9, col(buttons), OL, 3)
    return o + details


# ---------------------------------------------------------------- categories
# (BigEquipType, name, picName, SmallEquipType slot, layerIndex01, tab icon box)
CATS = [
    (1, "Body", "body", 1, 10), (2, "FrontHair", "fronthair", 2, 70), (3, "BackHair", "backhair", 3, 8),
    (4, "Eye", "eye", 4, 60), (5, "Brow", "brow", 5, 62), (6, "Mouth", "mouth", 6, 64),
    (7, "Waistcoat", "waistcoat", 7, 30), (8, "Coat", "coat", 8, 50), (9, "Trosers", "trousers", 10, 25),
    (10, "Skirt", "skirt", 10, 35), (11, "Dress", "dress", 10, 40), (12, "Sock", "sock", 12, 15),
    (13, "Shoes", "shoes", 13, 20), (14, "FaceDress", "facedress", 14, 66), (15, "HeadDress", "headdress", 15, 75),
    (16, "Package", "package", 16, 80), (17, "Wing", "wing", 17, 5), (18, "Neck", "neck", 18, 55),
]
CAT = {c[0]: c for c in CATS}
HAND_SLOT = 16
# categories whose "remove" cell belongs to the random-outfit pool (an outfit may lack them)
OPTIONAL = {7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18}


def item_id(cat, n):
    return 20000 + cat * 100 + n


def add(cat, n, name, pic, hidden=False, pool=None, new=False, anim=None, light=None, color_id=0):
    """Register a dress item.

    pic: the picture (SVG content on the doll canvas) or, for animated items,
    the list of frames. anim: (AnimType, tim_Delay, tim_frames, loop_Sum)."""
    iid = item_id(cat, n)
    frames = pic if isinstance(pic, list) else [pic]
    ITEMS.append({
        "id": iid, "cat": cat, "name": name, "frames": frames, "hidden": hidden,
        "pool": (not hidden) if pool is None else pool, "new": new, "anim": anim,
        "light": light, "color": color_id,
    })
    return iid


def hand_overlay():
    x, y = HAND
    o = circle(x, y, HAND_R, "#FFFFFF", OL, OLW)
    o += line("M %s %s q 8 -3 14 4" % (f(x - 10), f(y - 10)), "#B9A8B0", 3.5)
    o += line("M %s %s q 8 -3 14 4" % (f(x - 12), f(y)), "#B9A8B0", 3.5)
    o += line("M %s %s q 8 -3 14 4" % (f(x - 10), f(y + 10)), "#B9A8B0", 3.5)
    return o


# ---- 1 bodies
for n, (sid, sname, shex) in enumerate(SKIN, 1):
    under = ["pink", "sky", "mint", "lavender", "yellow", "coral"][n - 1]
    add(1, n, "Doll (%s)" % sname, draw_body(shex, under), pool=True, color_id=sid)

# ---- 2 front hair, 3 back hair
FRONT_LIST = [("blunt", "Straight Bangs", False), ("swept", "Side Sweep", False), ("curtain", "Curtain Bangs", False),
              ("spiky", "Spiky Fringe", False), ("fluffy", "Fluffy Curls", False), ("pixie", "Pixie Crop", False),
              ("cowlick", "Sprout Fringe", True), ("heart", "Heart Fringe", True), ("princess", "Royal Fringe", True),
              ("braidband", "Braid Crown", True)]
for n, (key, name, hid) in enumerate(FRONT_LIST, 1):
    b, l = FRONT_STYLES[key]()
    add(2, n, name, b, hidden=hid, light=l)
BACK_LIST = [("long", "Long Straight", False), ("bob", "Bob", False), ("twintails", "Twin Tails", False),
             ("waves", "Long Waves", False), ("shag", "Short Shag", False), ("cloud", "Cloud Curls", False),
             ("sideponytail", "Side Ponytail", True), ("buns", "Space Buns", True), ("braids", "Twin Braids", True),
             ("royal", "Royal Curls", True)]
for n, (key, name, hid) in enumerate(BACK_LIST, 1):
    b, l = BACK_STYLES[key]()
    add(3, n, name, b, hidden=hid, light=l)


# ---- 4 eyes
def blink_frames(iris, shape="round"):
    return [eye_set(iris, shape), eyes_pair(lambda x, y, left: eye_half(x, y, iris, 1.0, left)), eye_closed_pair()]


add(4, 1, "Bright Brown Eyes", blink_frames("#8B5A3C"), anim=(2, 3.0, 0.06, 1))
add(4, 2, "Happy Eyes", eye_happy())
add(4, 3, "Sleepy Green Eyes", eye_sleepy("#6FBF7F"))
add(4, 4, "Button Eyes", eye_dot())
add(4, 5, "Amber Eyes", blink_frames("#D9962B"), anim=(2, 4.0, 0.06, 1))
add(4, 6, "Star Eyes", eye_set("#5B8DEF", "star"), hidden=True)
add(4, 7, "Winking Eyes", eye_wink("#B07CE0"), hidden=True)
add(4, 8, "Heart Eyes", eye_set("#FF6F9C", "heart"), hidden=True)
add(4, 9, "Sea Eyes", eye_set("#3FB5A8"), hidden=True)

# ---- 5 brows
for n, (key, name, hid) in enumerate([("arch", "Soft Arch", False), ("round", "Round Brows", False),
                                      ("cheer", "Cheerful Brows", False), ("dash", "Little Dashes", False),
                                      ("surprised", "Surprised Brows", True), ("wavy", "Wavy Brows", True),
                                      ("worried", "Gentle Brows", True), ("bold", "Bold Brows", True)], 1):
    d, sw = BROWS[key]
    add(5, n, name, brow_pair(d, sw), hidden=hid)

# ---- 6 mouths
for n, (key, name, hid) in enumerate([("smile", "Smile", False), ("open", "Big Smile", False), ("cat", "Kitty Smile", False),
                                      ("o", "Little O", False), ("grin", "Grin", False), ("tiny", "Tiny Smile", False),
                                      ("tongue", "Silly Tongue", True), ("kiss", "Heart Lips", True),
                                      ("laugh", "Laugh", True), ("pout", "Pout", True)], 1):
    add(6, n, name, mouth_shape(key), hidden=hid)

# ---- 7 tops (Waistcoat)
TOP_CLIP = top_torso_d(922)


def tee_heart():
    return top("pink", details=heart(400, 808, 30, "#FFFFFF", OL, 4))


def striped_long():
    body = top("white", sleeve=0.9, sw=ARM_W + 12, cuff="navy")
    body += clip_group("c20702a", top_torso_d(920), stripes(290, 510, 730, 930, 44, 20, PAL["navy"]))
    body += path(top_torso_d(920), "none")
    return body + line(neckline("scoop"), OL, 4)


def collar_blouse():
    c = "M 366 694 Q 350 730 386 740 Q 400 726 400 712 Q 400 726 414 740 Q 450 730 434 694 Q 400 720 366 694 Z"
    b = top("white", neck="round", sleeve=0.32, puff=0, cuff="blush")
    return b + path(c, PAL["blush"], OL, 4) + circle(400, 780, 6, PAL["pink"], OL, 3) + circle(400, 830, 6, PAL["pink"], OL, 3)


def hoodie():
    hood = "M 340 700 Q 330 650 400 644 Q 470 650 460 700 Q 400 690 340 700 Z"
    b = path(hood, shade(PAL["mint"], 0.15))
    b += top("mint", hem=935, neck="round", sleeve=0.93, sw=ARM_W + 18, cuff=shade(PAL["mint"], 0.15))
    b += path("M 350 860 L 450 860 L 460 910 L 340 910 Z", shade(PAL["mint"], 0.1), OL, 4)
    b += line("M 388 716 L 384 770", "#FFFFFF", 5) + line("M 412 716 L 416 770", "#FFFFFF", 5)
    return b


def sailor_top():
    b = top("white", neck="v", sleeve=0.33, cuff="navy")
    collar = "M 366 694 L 400 766 L 434 694 L 476 700 L 470 740 L 400 800 L 330 740 L 324 700 Z"
    b += path(collar, PAL["navy"], OL, 4) + line("M 340 728 L 400 782 L 460 728", "#FFFFFF", 4)
    b += path("M 400 780 L 370 760 L 372 800 Z M 400 780 L 430 760 L 428 800 Z", PAL["red"], OL, 3.5)
    b += path("M 392 786 L 384 830 L 400 820 L 416 830 L 408 786 Z", PAL["red"], OL, 3.5)
    return b


def tank():
    d = "M 330 720 L 350 698 L 366 704 Q 400 740 434 704 L 450 698 L 470 720 L 486 850 C 486 878 490 900 492 918 Q 400 928 308 918 C 310 900 314 878 314 850 Z"
    return path(d, PAL["yellow"]) + flower(400, 820, 26, "#FFFFFF", PAL["orange"])


def heart_sweater():
    b = top("lavender", hem=930, neck="round", sleeve=0.93, sw=ARM_W + 20, cuff=shade(PAL["lavender"], 0.12))
    b += rect(306, 904, 188, 24, shade(PAL["lavender"], 0.12), 8, OL, 4)
    for x, y in ((360, 790), (440, 790), (400, 850)):
        b += heart(x, y, 18, PAL["pink"], OL, 3.5)
    return b


def puff_blouse():
    b = top("cream", neck="round", sleeve=0.22, sw=ARM_W + 20, puff=30)
    b += path("M 376 700 L 400 730 L 424 700", "none", OL, 4)
    b += path("M 392 730 l -24 -12 l 0 26 Z M 408 730 l 24 -12 l 0 26 Z", PAL["rose"], OL, 3.5)
    return b


def jersey():
    b = top("sky", neck="v", sleeve=0.34, cuff="white")
    b += path("M 300 760 L 500 760", "none", "#FFFFFF", 10)
    b += star(400, 836, 36, PAL["yellow"], OL, 4)
    return b


def ruffle_top():
    b = top("coral", neck="boat", sleeve=0.0)
    for y in (760, 820, 880):
        b += path("M 312 %s q 15 18 30 0 q 15 18 30 0 q 15 18 30 0 q 15 18 30 0 q 15 18 30 0 q 15 18 30 0 q 15 18 30 0" % f(y),
                  "none", shade(PAL["coral"], 0.2), 4)
    b += line("M 346 706 q 54 20 108 0", "#FFFFFF", 6)
    return b


def knit_vest():
    b = top("cream", neck="round", sleeve=0.9, sw=ARM_W + 12, cuff="cream")
    vest = "M 346 700 L 400 800 L 454 700 L 480 706 L 488 850 C 488 878 490 900 492 922 Q 400 934 308 922 C 310 900 312 878 312 850 L 320 706 Z"
    b += path(vest, PAL["brown"])
    for y in (760, 820, 880):
        b += line("M 330 %s l 10 10 l 10 -10 M 450 %s l 10 10 l 10 -10" % (f(y), f(y)), shade(PAL["brown"], 0.25), 3)
    b += circle(400, 840, 7, PAL["gold"], OL, 3) + circle(400, 890, 7, PAL["gold"], OL, 3)
    return b


def star_tee():
    return top("navy", sleeve=0.34, cuff="yellow", details=star(400, 820, 44, PAL["gold"], OL, 4)
               + star(350, 760, 10, "#FFFFFF", None) + star(452, 870, 8, "#FFFFFF", None))


for n, (fn, name, hid) in enumerate([(tee_heart, "Heart Tee", False), (striped_long, "Sailor Stripes", False),
                                     (collar_blouse, "Collar Blouse", False), (hoodie, "Mint Hoodie", False),
                                     (sailor_top, "Sailor Top", False), (tank, "Sunny Tank", False),
                                     (heart_sweater, "Heart Sweater", False), (puff_blouse, "Puff Blouse", True),
                                     (jersey, "Star Jersey", True), (ruffle_top, "Ruffle Top", True),
                                     (knit_vest, "Knit Vest", False), (star_tee, "Night Star Tee", True)], 1):
    add(7, n, name, fn(), hidden=hid)

# ---- 8 coats
def trench():
    b = coat("tan", hem=1060, collar=shade(PAL["tan"], 0.12), buttons="brown", cuff=shade(PAL["tan"], 0.15))
    b += rect(300, 868, 92, 18, shade(PAL["tan"], 0.2), 4, OL, 3) + mirror(rect(300, 868, 92, 18, shade(PAL["tan"], 0.2), 4, OL, 3))
    return b


def raincoat():
    return coat("yellow", hem=1030, collar="yellow", buttons="white", cuff=shade(PAL["yellow"], 0.12),
                details=line("M 330 960 q 20 -10 40 0", shade(PAL["yellow"], 0.3), 4))


def denim_jacket():
    return coat("denim", hem=930, sleeve_t=0.9, collar=shade(PAL["denim"], 0.15), cuff=shade(PAL["denim"], 0.2),
                details=rect(326, 760, 44, 30, shade(PAL["denim"], 0.1), 4, OL, 3)
                + mirror(rect(326, 760, 44, 30, shade(PAL["denim"], 0.1), 4, OL, 3)))


def cardigan():
    return coat("pink", hem=960, collar=None, buttons="white", cuff=shade(PAL["pink"], 0.12),
                details=rect(300, 940, 92, 20, shade(PAL["pink"], 0.12), 4, OL, 3) + mirror(rect(300, 940, 92, 20, shade(PAL["pink"], 0.12), 4, OL, 3)))


def puffer():
    b = coat("sky", hem=990, sleeve_t=0.93, cuff="white", flare=30)
    for y in (780, 860, 940):
        b += line("M 300 %s L 390 %s M 410 %s L 500 %s" % (f(y), f(y), f(y), f(y)), shade(PAL["sky"], 0.25), 4)
    b += path("M 332 694 Q 400 660 468 694 Q 400 720 332 694 Z", "#FFFFFF", OL, 4)
    return b


def blazer():
    b = coat("navy", hem=960, collar="#6B7FC8", buttons="gold", cuff="gold")
    b += path("M 310 810 l 30 0 l 0 14 l -30 0 Z", PAL["gold"], OL, 3)
    return b


def winter_coat():
    b = coat("red", hem=1050, buttons="white", cuff="white", flare=34)
    b += path("M 332 694 Q 400 650 468 694 Q 400 730 332 694 Z", "#FFFFFF", OL, 4)
    b += rect(262, 1032, 132, 26, "#FFFFFF", 12, OL, 4) + mirror(rect(262, 1032, 132, 26, "#FFFFFF", 12, OL, 4))
    return b


def bolero():
    b = sleeves(0.4, ARM_W + 22, PAL["lavender"], None, 26, "outline")
    d = "M 332 694 L 380 698 Q 360 780 330 810 L 312 800 L 304 732 C 304 712 310 698 332 694 Z"
    b += path(d, PAL["lavender"]) + mirror(path(d, PAL["lavender"]))
    b += sleeves(0.4, ARM_W + 22, PAL["lavender"], None, 26, "fill")
    return b + star(346, 760, 10, "#FFFFFF", None) + mirror(star(346, 760, 10, "#FFFFFF", None))


for n, (fn, name, hid) in enumerate([(trench, "Trench Coat", False), (raincoat, "Raincoat", False),
                                     (denim_jacket, "Denim Jacket", False), (cardigan, "Pink Cardigan", False),
                                     (puffer, "Puffy Jacket", True), (blazer, "School Blazer", False),
                                     (winter_coat, "Snow Coat", True), (bolero, "Starry Bolero", True)], 1):
    add(8, n, name, fn(), hidden=hid, pool=name in ("Denim Jacket", "Pink Cardigan"))

# ---- 9 trousers
for n, (fn, name, hid) in enumerate([
    (lambda: pants("denim", 1.0, band=shade(PAL["denim"], 0.15), details=circle(400, 884, 6, PAL["gold"], OL, 2.5)), "Blue Jeans", False),
    (lambda: pants("pink", 0.98, band=shade(PAL["pink"], 0.12)), "Pink Trousers", False),
    (lambda: pants("denim", 0.22, cuffc=shade(PAL["denim"], 0.15)), "Denim Shorts", False),
    (lambda: pants("purple", 1.0, details=dots(320, 480, 900, 980, 34, 5, "#FFFFFF")), "Starry Leggings", False),
    (lambda: pants("mint", 0.7, cuffc="white"), "Mint Capris", True),
    (lambda: pants("cream", 1.0, flare=36, band=PAL["orange"]), "Wide Trousers", True),
    (lambda: pants("tan", 0.3, cuffc=shade(PAL["tan"], 0.2), details=rect(318, 936, 34, 30, shade(PAL["tan"], 0.12), 4, OL, 3)
                   + mirror(rect(318, 936, 34, 30, shade(PAL["tan"], 0.12), 4, OL, 3))), "Explorer Shorts", False),
    (lambda: pants("sky", 0.97, band="white", cuffc="white"), "Cloud Pyjamas", True),
], 1):
    add(9, n, name, fn(), hidden=hid)

# ---- 10 skirts
def plaid(cid, d, base, line_c):
    lines_ = stripes(200, 600, 880, 1200, 40, 10, line_c) + stripes(200, 600, 860, 1200, 40, 10, line_c, vertical=True)
    return clip_group(cid, d, rect(200, 860, 400, 340, base, 0, None) + g(lines_, ' opacity="0.55"'))


SKIRTS = [
    (lambda: skirt("pink", 1030, 66, band=shade(PAL["pink"], 0.12)), "Pink A-Line", False),
    (lambda: skirt("navy", 1000, 60, "zigzag", pleats=5, pattern=("c21002", plaid("c21002", skirt_d(872, 1000, 60, "zigzag"), PAL["navy"], PAL["red"]))),
     "School Plaid", False),
    (lambda: skirt("blush", 1000, 84, "scallop") + skirt("blush", 975, 70, "scallop", details="")
     + skirt("#FFE0EC", 948, 56, "scallop"), "Tutu", False),
    (lambda: skirt("mint", 1200, 96, "curve", details="".join(flower(x, y, 18, "#FFFFFF", PAL["pink"])
                                                            for x, y in ((360, 960), (440, 1030), (340, 1110), (470, 1140), (400, 1180)))),
     "Flower Maxi", False),
    (lambda: skirt("yellow", 1060, 86, "wave") + skirt("lemon", 990, 64, "wave") + skirt("yellow", 930, 40, "wave"), "Tiered Ruffles", True),
    (lambda: skirt("denim", 1050, 14, "curve", band=shade(PAL["denim"], 0.15),
                   details="".join(circle(400, y, 6, PAL["gold"], OL, 2.5) for y in (920, 970, 1020))), "Denim Skirt", False),
    (lambda: skirt("lavender", 1000, 60, "curve", details=line("M 330 990 Q 400 1010 470 990", shade(PAL["lavender"], 0.25), 4)), "Bubble Skirt", True),
    (lambda: skirt("red", 1010, 70, "zigzag", pleats=7), "Pleated Red", False),
    (lambda: skirt("sky", 1030, 70, "curve", pattern=("c21009", dots(300, 520, 890, 1060, 36, 7, "#FFFFFF"))), "Polka Skirt", False),
    (lambda: skirt("green", 1040, 76, "zigzag", details="".join(
        path("M %s 1040 L %s 980 L %s 1040 Z" % (f(x - 20), f(x), f(x + 20)), shade(PAL["green"], 0.15), OL, 3) for x in (330, 400, 470))),
     "Leaf Skirt", True),
]
for n, (fn, name, hid) in enumerate(SKIRTS, 1):
    add(10, n, name, fn(), hidden=hid, pool=name in ("Pink A-Line", "School Plaid", "Polka Skirt", "Tutu"))


# ---- 11 dresses
def bodice(fill, neck="scoop", sleeve=0.0, puff=0, straps=False, hem=884):
    fill = col(fill)
    if straps:
        d = ("M 330 724 L 470 724 L 486 850 C 486 868 488 878 490 %s Q 400 %s 310 %s C 312 878 314 868 314 850 Z"
             % (f(hem), f(hem + 8), f(hem)))
        return (line("M 344 730 L 352 700", OL, 18) + line("M 456 730 L 448 700", OL, 18)
                + line("M 344 730 L 352 700", fill, 10) + line("M 456 730 L 448 700", fill, 10) + path(d, fill))
    o = ""
    if sleeve:
        o += sleeves(sleeve, ARM_W + 18, fill, None, puff, "outline")
    o += path(top_torso_d(hem, neck), fill)
    if sleeve:
        o += sleeves(sleeve, ARM_W + 18, fill, None, puff, "fill")
    return o


def dress(fill, hem=1060, flare=80, hem_style="curve", neck="scoop", sleeve=0.0, puff=0, straps=False,
          sash=None, skirt_fill=None, details="", pattern=None, layers=None):
    fill = col(fill)
    sk = col(skirt_fill) if skirt_fill else fill
    o = ""
    if layers:
        for (lh, lf, lc, ls) in layers:
            o += path(skirt_d(868, lh, lf, ls), col(lc))
    d = skirt_d(868, hem, flare, hem_style)
    o += path(d, sk)
    if pattern:
        o += clip_group(pattern[0], d, pattern[1]) + path(d, "none")
    o += bodice(fill, neck, sleeve, puff, straps)
    if sash:
        o += path("M 314 858 L 486 858 L 488 888 L 312 888 Z", col(sash))
        o += path("M 400 872 L 362 850 L 364 896 Z M 400 872 L 438 850 L 436 896 Z", col(sash), OL, 4)
        o += circle(400, 872, 9, shade(col(sash), 0.1), OL, 3.5)
    return o + details


def night_stars():
    return "".join(star(x, y, 12, PAL["gold"], None) for x, y in
                   ((340, 930), (450, 980), (380, 1060), (300, 1120), (480, 1140), (420, 1200), (350, 1210)))


DRESSES = [
    (lambda: dress("yellow", 1040, 74, straps=True, details=flower(400, 790, 22, "#FFFFFF", PAL["orange"])), "Sunny Sundress", False),
    (lambda: dress("pink", 1030, 90, "scallop", neck="round", sleeve=0.2, puff=30, sash="rose"), "Party Dress", False),
    (lambda: dress("lavender", 1250, 220, "scallop", neck="boat", sleeve=0.2, puff=30, sash="purple",
                   layers=[(1262, 236, shade(PAL["lavender"], 0.12), "scallop")],
                   details="".join(star(x, y, 10, "#FFFFFF", None) for x, y in ((330, 1000), (470, 1060), (380, 1150), (520, 1180), (280, 1190)))),
     "Lilac Ball Gown", True),
    (lambda: dress("sky", 1040, 76, neck="round", sleeve=0.3, pattern=("c21104", dots(260, 560, 880, 1080, 38, 8, "#FFFFFF")),
                   sash="white"), "Polka Dot Dress", False),
    (lambda: dress("red", 1040, 70, straps=True, pattern=("c21105", plaid("c21105", skirt_d(868, 1040, 70), PAL["red"], "#FFFFFF"))),
     "Picnic Pinafore", False),
    (lambda: dress("mint", 1050, 86, "wave", neck="v", sleeve=0.0, layers=[(1070, 96, "#FFFFFF", "wave")]), "Mint Ruffle Dress", False),
    (lambda: dress("navy", 1230, 120, "curve", neck="boat", sleeve=0.9, details=night_stars()), "Starry Night Gown", True),
    (lambda: dress("red", 1030, 80, "scallop", neck="round", sleeve=0.22, puff=28,
                   details="".join(ellipse(x, y, 4, 7, "#FFF3A8", None) for x, y in ((350, 930), (420, 950), (380, 990), (460, 1000), (320, 1000), (400, 900)))
                   + path("M 370 700 Q 400 672 430 700 Q 400 716 370 700 Z", PAL["green"], OL, 4)), "Strawberry Dress", False),
    (lambda: dress("white", 1040, 70, "zigzag", neck="v", sleeve=0.3, skirt_fill="navy",
                   details=path("M 366 694 L 400 766 L 434 694 L 472 702 L 462 740 L 400 792 L 338 740 L 328 702 Z", PAL["navy"], OL, 4)
                   + path("M 400 780 L 372 764 L 374 796 Z M 400 780 L 428 764 L 426 796 Z", PAL["red"], OL, 3.5)), "Sailor Dress", False),
    (lambda: dress("white", 880, 30, neck="round", sleeve=0.2, puff=24,
           layers=[(1066, 94, PAL["purple"], "wave"), (1030, 80, PAL["blue"], "wave"), (994, 66, PAL["green"], "wave"),
                   (958, 52, PAL["yellow"], "wave"), (922, 38, PAL["orange"], "wave")], skirt_fill="red"), "Rainbow Dress", True),
    (lambda: dress("sky", 1240, 200, "scallop", neck="boat", sleeve=0.9, sash="white",
                   details="".join(star(x, y, 12, "#FFFFFF", None, inner=0.3) for x, y in ((320, 1000), (470, 1030), (400, 1110), (290, 1180), (520, 1190)))),
     "Snow Queen Gown", True),
    (lambda: dress("green", 1030, 84, "zigzag", straps=True, layers=[(1050, 96, PAL["mint"], "zigzag")],
                   details=flower(400, 780, 26, PAL["pink"], PAL["yellow"])), "Petal Fairy Dress", True),
    (lambda: dress("blush", 990, 110, "scallop", straps=True, layers=[(1000, 124, "#FFE0EC", "scallop")], sash="pink"), "Ballet Dress", False),
    (lambda: dress("gold", 1240, 170, "curve", neck="v", sleeve=0.0, sash="orange",
                   details="".join(circle(x, y, 6, "#FFFFFF", None) for x, y in ((340, 960), (460, 980), (400, 1070), (320, 1150), (480, 1160)))),
     "Golden Gala Gown", True),
]
# only a few dresses join the random-outfit pool, so random outfits also get tops with skirts or trousers
for n, (fn, name, hid) in enumerate(DRESSES, 1):
    add(11, n, name, fn(), hidden=hid, pool=name in ("Sunny Sundress", "Party Dress"))

# ---- 12 socks
SOCKS = [
    (lambda: socks("white", 0.86, frill="white"), "Frilly Ankle Socks", False),
    (lambda: socks("white", 0.52, stripe="red"), "Candy Stripe Socks", False),
    (lambda: socks("blush", 0.0), "Pink Tights", False),
    (lambda: socks("sky", 0.5, details=""), "Sky Knee Socks", False),
    (lambda: socks("lavender", 0.84, frill="white"), "Lace Socks", True),
    (lambda: socks("white", 0.5, stripe="purple"), "Purple Stripes", True),
    (lambda: socks("navy", 0.25), "Long Navy Socks", False),
    (lambda: socks("yellow", 0.55, details="".join(star(x, y, 10, "#FFFFFF", None) for x, y in
                                                  ((362, 1180), (438, 1180), (362, 1240), (438, 1240)))), "Star Socks", True),
]
for n, (fn, name, hid) in enumerate(SOCKS, 1):
    add(12, n, name, fn(), hidden=hid)


# ---- 13 shoes
def shoe_base(x, y, fill, top=1268, toe=None, sole=None):
    d = ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        f(x - 40), f(y + 10), f(x - 44), f(top - 6), f(x + 44), f(top - 6), f(x + 40), f(y + 10),
        f(x + 40), f(y + 36), f(x - 40), f(y + 36), f(x - 40), f(y + 10)))
    o = path(d, col(fill))
    if sole:
        o += path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (f(x - 42), f(y + 16), f(x), f(y + 44), f(x + 42), f(y + 16),
                                                              f(x + 42), f(y + 26), f(x), f(y + 50), f(x - 42), f(y + 26)), col(sole), OL, 4)
    if toe:
        o += path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(x - 30), f(y + 20), f(x), f(y - 4), f(x + 30), f(y + 20),
                                                       f(x), f(y + 34), f(x - 30), f(y + 20)), col(toe), OL, 3.5)
    return o


def boot(x, y, fill, top_y=1170, cuff=None):
    d = "M %s %s L %s %s L %s %s L %s %s Z" % (f(x - 38), f(top_y), f(x + 38), f(top_y), f(x + 40), f(y + 10), f(x - 40), f(y + 10))
    o = path(d, col(fill)) + shoe_base(x, y, fill, 1270, None, shade(col(fill), 0.3))
    o += path(d, col(fill), None)
    if cuff:
        o += rect(x - 42, top_y - 6, 84, 26, col(cuff), 10)
    return o


SHOES = [
    (lambda: shoe_pair(lambda x, y, l: shoe_base(x, y, "white", toe="pink", sole="pink")
                       + line("M %s 1280 l 20 0 M %s 1290 l 20 0" % (f(x - 10), f(x - 10)), PAL["pink"], 4)), "Pink Sneakers", False),
    (lambda: shoe_pair(lambda x, y, l: shoe_base(x, y, "red", sole=shade(PAL["red"], 0.3))
                       + line("M %s 1282 L %s 1282" % (f(x - 34), f(x + 34)), shade(PAL["red"], 0.2), 8)
                       + circle(x + (18 if l else -18), 1282, 5, PAL["gold"], OL, 2)), "Mary Janes", False),
    (lambda: shoe_pair(lambda x, y, l: shoe_base(x, y, "blush", top=1284)
                       + path("M %s 1290 l -10 -8 l 0 16 Z M %s 1290 l 10 -8 l 0 16 Z" % (f(x), f(x)), PAL["pink"], OL, 2.5)), "Ballet Flats", False),
    (lambda: shoe_pair(lambda x, y, l: boot(x, y, "yellow", 1160, "yellow")), "Rain Boots", False),
    (lambda: shoe_pair(lambda x, y, l: shoe_base(x, y, "tan", top=1294, sole=shade(PAL["tan"], 0.3))
                       + line("M %s 1300 L %s 1300 M %s 1260 L %s 1300" % (f(x - 36), f(x + 36), f(x), f(x)), PAL["brown"], 6)), "Summer Sandals", False),
    (lambda: shoe_pair(lambda x, y, l: shoe_base(x, y, "#D6F0FF", sole="#B5E0FF")
                       + star(x, 1290, 12, "#FFFFFF", OL, 2.5)), "Crystal Slippers", True),
    (lambda: shoe_pair(lambda x, y, l: boot(x, y, "brown", 1180, shade(PAL["brown"], 0.15))), "Brown Boots", False),
    (lambda: shoe_pair(lambda x, y, l: ellipse(x - 14, 1252, 10, 26, "#FFFFFF", OL, 4) + ellipse(x + 14, 1252, 10, 26, "#FFFFFF", OL, 4)
                       + shoe_base(x, y, "white", top=1262) + circle(x - 12, 1290, 4, OL, None) + circle(x + 12, 1290, 4, OL, None)
                       + ellipse(x, 1302, 6, 4, PAL["pink"], None)), "Bunny Slippers", True),
    (lambda: shoe_pair(lambda x, y, l: shoe_base(x, y, "lavender", toe="white", sole="purple")
                       + circle(x - 24, 1352, 11, PAL["yellow"], OL, 4) + circle(x + 24, 1352, 11, PAL["yellow"], OL, 4)), "Roller Skates", True),
    (lambda: shoe_pair(lambda x, y, l: path("M %s 1230 L %s 1230 L %s 1300 L %s 1300 Z" % (f(x - 36), f(x + 36), f(x + 40), f(x - 40)), PAL["navy"])
                       + shoe_base(x, y, "navy", toe="white", sole="white") + star(x, 1256, 11, "#FFFFFF", None)), "High-Tops", True),
]
for n, (fn, name, hid) in enumerate(SHOES, 1):
    add(13, n, name, fn(), hidden=hid)

# ---- 14 face accessories
def glasses(frame, lens="#FFFFFF", lens_op=0.25, r=52, heart_=False):
    o = ""
    for x, y in (EYE_L, EYE_R):
        if heart_:
            o += path(heart_d(x, y + 6, 40), col(lens), col(frame), 7, ' fill-opacity="%s"' % f(lens_op))
        else:
            o += circle(x, y + 4, r, col(lens), col(frame), 7, ' fill-opacity="%s"' % f(lens_op))
    o += line("M %s %s Q 400 %s %s %s" % (f(EYE_L[0] + r - 4), f(EYE_L[1] - 6), f(EYE_L[1] - 24), f(EYE_R[0] - r + 4), f(EYE_L[1] - 6)), col(frame), 7)
    o += line("M %s %s L 214 470" % (f(EYE_L[0] - r), f(EYE_L[1] - 6)), col(frame), 6)
    o += line("M %s %s L 586 470" % (f(EYE_R[0] + r), f(EYE_R[1] - 6)), col(frame), 6)
    return o


FACES = [
    (lambda: glasses("navy"), "Round Glasses", False),
    (lambda: glasses("rose", "#FF6F9C", 0.75, heart_=True), "Heart Shades", False),
    (lambda: star(292, 556, 20, PAL["gold"], OL, 3.5) + star(512, 566, 14, PAL["sky"], OL, 3), "Star Stickers", False),
    (lambda: ellipse(298, 556, 42, 24, "#FF6F9C", None, ' opacity="0.45"') + ellipse(502, 556, 42, 24, "#FF6F9C", None, ' opacity="0.45"')
     + line("M 282 552 l 8 -10 M 298 554 l 8 -10 M 314 556 l 8 -10", "#FF6F9C", 3)
     + line("M 486 552 l 8 -10 M 502 554 l 8 -10 M 518 556 l 8 -10", "#FF6F9C", 3), "Rosy Cheeks", False),
    (lambda: "".join(circle(x, y, 4.5, "#C98A6A", None) for x, y in
                     ((282, 548), (298, 558), (312, 546), (488, 546), (502, 558), (518, 548))), "Freckles", True),
    (lambda: path("M 520 560 C 500 520 470 540 500 566 C 470 592 500 606 520 572 C 540 606 570 592 540 566 C 570 540 540 520 520 560 Z",
                  PAL["lavender"], OL, 3.5) + circle(520, 566, 5, PAL["purple"], None), "Butterfly Paint", True),
    (lambda: "".join(path("M %s %s l 7 -12 l 7 12 l -7 12 Z" % (f(x - 7), f(y)), c, OL, 2.5)
                     for x, y, c in ((300, 560, PAL["sky"]), (326, 574, PAL["pink"]), (474, 574, PAL["pink"]), (500, 560, PAL["sky"]))),
     "Sparkle Gems", True),
]
for n, (fn, name, hid) in enumerate(FACES, 1):
    add(14, n, name, fn(), hidden=hid)


# ---- 15 head accessories
def big_bow(x, y, fill, s=1.0):
    fill = col(fill)
    o = path("M %s %s C %s %s %s %s %s %s Z" % (f(x), f(y), f(x - 80 * s), f(y - 70 * s), f(x - 90 * s), f(y + 60 * s), f(x), f(y)), fill)
    o += path("M %s %s C %s %s %s %s %s %s Z" % (f(x), f(y), f(x + 80 * s), f(y - 70 * s), f(x + 90 * s), f(y + 60 * s), f(x), f(y)), fill)
    o += path("M %s %s l -16 70 l 20 -6 Z M %s %s l 16 70 l -20 -6 Z" % (f(x - 6), f(y + 8), f(x + 6), f(y + 8)), fill) if s > 0.9 else ""
    o += ellipse(x, y, 18 * s, 22 * s, shade(fill, 0.12))
    return o


def tiara_frames():
    base = path("M 300 262 L 318 200 L 350 240 L 400 168 L 450 240 L 482 200 L 500 262 Q 400 240 300 262 Z", PAL["gold"])
    base += circle(400, 206, 13, PAL["pink"], OL, 3.5) + circle(336, 238, 8, PAL["sky"], OL, 3) + circle(464, 238, 8, PAL["sky"], OL, 3)
    out = []
    for k in range(4):
        tw = ""
        for j, (x, y) in enumerate(((360, 170), (446, 160), (400, 130))):
            if (j + k) % 3 != 2:
                r = 12 if (j + k) % 3 == 0 else 7
                tw += star(x, y, r, "#FFFFFF", None, inner=0.3)
        out.append(base + tw)
    return out


def flower_crown():
    o = ""
    for i in range(7):
        a = math.radians(205 + i * 130 / 6)
        x, y = 400 + 200 * math.cos(a), 452 + 200 * math.sin(a)
        o += path("M %s %s q 14 -22 28 0 q -14 12 -28 0 Z" % (f(x - 30), f(y + 8)), PAL["green"], OL, 3)
    for i in range(6):
        a = math.radians(212 + i * 116 / 5)
        x, y = 400 + 198 * math.cos(a), 452 + 198 * math.sin(a)
        o += flower(x, y, 40, [PAL["pink"], "#FFFFFF", PAL["yellow"], PAL["lavender"], PAL["coral"], PAL["sky"]][i], PAL["orange"] if i != 2 else PAL["pink"])
    return o


def ear_band(color_, inner, shape="bunny"):
    o = ""
    if shape == "bunny":
        for x, rot in ((340, -12), (460, 12)):
            o += ellipse(x, 150, 32, 96, col(color_), OL, OLW, ' transform="rotate(%s %s 236)"' % (rot, x))
            o += ellipse(x, 160, 16, 70, col(inner), None, extra=' transform="rotate(%s %s 236)"' % (rot, x))
    else:
        for x, s in ((300, -1), (500, 1)):
            o += path("M %s 270 L %s 168 L %s 250 Z" % (f(x - 50), f(x + s * 10), f(x + 50)), col(color_))
            o += path("M %s 258 L %s 196 L %s 250 Z" % (f(x - 26), f(x + s * 8), f(x + 28)), col(inner), None)
    o += path("M 214 330 A 190 118 0 0 1 586 330", "none", OL, 22) + path("M 214 330 A 190 118 0 0 1 586 330", "none", col(color_), 12)
    return o


def beret():
    return (ellipse(430, 250, 170, 66, PAL["red"], OL, OLW, ' transform="rotate(-8 430 250)"')
            + path("M 430 186 l 0 -22", "none", OL, 10) + ellipse(300, 290, 40, 10, shade(PAL["red"], 0.2), None))


def sun_hat():
    o = ellipse(400, 290, 290, 56, PAL["lemon"])
    o += path("M 250 290 C 250 160 550 160 550 290 Z", PAL["lemon"])
    o += path("M 254 262 C 300 280 500 280 546 262 L 548 290 C 500 306 300 306 252 290 Z", PAL["pink"], OL, 4)
    o += flower(520, 272, 30, "#FFFFFF", PAL["yellow"])
    return o


def cap():
    o = path("M 230 300 C 230 150 570 150 570 300 Z", PAL["blue"])
    o += path("M 230 296 C 320 272 480 272 570 296 L 610 316 C 480 300 320 300 210 316 Z", shade(PAL["blue"], 0.2))
    o += circle(400, 176, 12, PAL["blue"], OL, 4) + star(400, 250, 26, PAL["yellow"], OL, 3.5)
    return o


def witch_hat():
    o = ellipse(400, 286, 250, 46, PAL["purple"])
    o += path("M 300 282 L 380 60 Q 420 40 440 80 L 500 282 Z", PAL["purple"])
    o += path("M 304 262 Q 400 280 496 262 L 500 284 Q 400 300 300 284 Z", PAL["yellow"], OL, 4)
    o += star(420, 180, 22, PAL["gold"], OL, 3.5) + star(360, 230, 10, "#FFFFFF", None)
    return o


def star_clips():
    return (star(238, 330, 46, PAL["gold"]) + star(562, 330, 46, PAL["gold"]) + star(282, 268, 26, PAL["sky"])
            + star(518, 268, 26, PAL["pink"]))


def beanie():
    o = path("M 216 340 C 210 150 590 150 584 340 Z", PAL["teal"])
    for x in range(250, 560, 34):
        o += line("M %s 220 L %s 330" % (f(x), f(x)), shade(PAL["teal"], 0.15), 4)
    o += rect(206, 300, 388, 56, shade(PAL["teal"], 0.12), 26)
    o += circle(400, 150, 40, "#FFFFFF")
    return o


def unicorn():
    o = ear_band("white", "blush", "cat")
    o += path("M 376 250 L 400 110 L 424 250 Z", PAL["gold"])
    o += line("M 384 220 L 414 200 M 388 180 L 410 166", shade(PAL["gold"], 0.3), 4)
    o += flower(330, 260, 24, PAL["lavender"]) + flower(470, 260, 24, PAL["sky"])
    return o


HEADS = [
    (lambda: big_bow(548, 262, "pink", 1.35), "Big Pink Bow", False, None),
    (tiara_frames, "Twinkle Tiara", True, (1, 2.0, 0.18, 2)),
    (flower_crown, "Flower Crown", False, None),
    (lambda: ear_band("white", "blush", "bunny"), "Bunny Ears", False, None),
    (lambda: ear_band("dark", "pink", "cat"), "Kitty Ears", False, None),
    (beret, "Red Beret", False, None),
    (sun_hat, "Sun Hat", True, None),
    (cap, "Star Cap", False, None),
    (witch_hat, "Star Wizard Hat", True, None),
    (star_clips, "Star Clips", False, None),
    (beanie, "Cosy Beanie", True, None),
    (unicorn, "Unicorn Band", True, None),
]
for n, (fn, name, hid, anim) in enumerate(HEADS, 1):
    add(15, n, name, fn(), hidden=hid, anim=anim)


# ---- 16 things held in the hand (the hand "line" overlay is drawn over them)
HX, HY = HAND


def purse():
    o = path("M %s %s Q %s %s %s %s" % (f(HX - 18), f(HY + 4), f(HX), f(HY + 70), f(HX + 18), f(HY + 4)), "none", OL, 12)
    o += path("M %s %s Q %s %s %s %s" % (f(HX - 18), f(HY + 4), f(HX), f(HY + 70), f(HX + 18), f(HY + 4)), "none", PAL["gold"], 5)
    o += path(heart_d(HX, HY + 84, 44), PAL["rose"]) + circle(HX, HY + 70, 8, PAL["gold"], OL, 3)
    return o


def balloon():
    o = line("M %s %s C %s %s %s %s %s %s" % (f(HX), f(HY), f(HX - 30), f(HY - 120), f(HX - 60), f(HY - 200), f(150), f(660)), OL, 3)
    o += ellipse(150, 590, 62, 74, PAL["red"]) + path("M 142 662 l 8 14 l 8 -14 Z", PAL["red"], OL, 3)
    o += ellipse(130, 566, 14, 22, "#FFFFFF", None, ' opacity="0.7"')
    return o


def teddy():
    x, y = HX - 4, HY + 86
    o = circle(x - 34, y - 52, 18, PAL["brown"]) + circle(x + 34, y - 52, 18, PAL["brown"])
    o += ellipse(x, y + 50, 46, 50, PAL["brown"]) + circle(x, y - 20, 46, PAL["brown"])
    o += ellipse(x, y - 6, 20, 14, PAL["tan"], None) + circle(x, y - 12, 6, OL, None)
    o += circle(x - 16, y - 30, 5, OL, None) + circle(x + 16, y - 30, 5, OL, None)
    o += path("M %s %s l -16 -10 l 0 20 Z M %s %s l 16 -10 l 0 20 Z" % (f(x), f(y + 18), f(x), f(y + 18)), PAL["pink"], OL, 3)
    return o


def wand_frames():
    base = line("M %s %s L %s %s" % (f(HX + 20), f(HY + 40), f(HX - 40), f(HY - 150)), OL, 14)
    base += line("M %s %s L %s %s" % (f(HX + 20), f(HY + 40), f(HX - 40), f(HY - 150)), PAL["lavender"], 7)
    base += star(HX - 44, HY - 176, 40, PAL["gold"]) + circle(HX - 44, HY - 172, 8, PAL["pink"], None)
    out = []
    spark = [(HX - 110, HY - 220), (HX + 10, HY - 240), (HX - 100, HY - 120), (HX + 20, HY - 160)]
    for k in range(4):
        s = ""
        for j, (x, y) in enumerate(spark):
            r = [16, 9, 5, 0][(j + k) % 4]
            if r:
                s += star(x, y, r, "#FFFFFF" if j % 2 else PAL["yellow"], None, inner=0.3)
        out.append(base + s)
    return out


def bouquet():
    o = path("M %s %s L %s %s L %s %s Z" % (f(HX - 40), f(HY - 70), f(HX + 40), f(HY - 70), f(HX), f(HY + 40)), PAL["mint"])
    for x, y, c in ((HX - 28, HY - 92, PAL["pink"]), (HX + 26, HY - 92, PAL["yellow"]), (HX, HY - 118, PAL["red"]),
                    (HX - 4, HY - 80, "#FFFFFF")):
        o += flower(x, y, 30, c, PAL["orange"])
    o += path("M %s %s l -22 30 l 22 -6 l 22 6 Z" % (f(HX), f(HY - 20)), PAL["pink"], OL, 3)
    return o


def ice_cream():
    o = path("M %s %s L %s %s L %s %s Z" % (f(HX - 30), f(HY - 40), f(HX + 30), f(HY - 40), f(HX), f(HY + 50)), PAL["tan"])
    o += line("M %s %s l 40 40 M %s %s l -40 40" % (f(HX - 24), f(HY - 30), f(HX + 24), f(HY - 30)), shade(PAL["tan"], 0.3), 3)
    o += circle(HX, HY - 62, 34, PAL["pink"]) + circle(HX, HY - 106, 28, PAL["mint"]) + circle(HX + 4, HY - 140, 12, PAL["red"])
    return o


def tote():
    x, y = HX, HY + 80
    o = path("M %s %s Q %s %s %s %s" % (f(x - 30), f(y - 50), f(x), f(y - 130), f(x + 30), f(y - 50)), "none", OL, 12)
    o += path("M %s %s Q %s %s %s %s" % (f(x - 30), f(y - 50), f(x), f(y - 130), f(x + 30), f(y - 50)), "none", PAL["cream"], 5)
    o += rect(x - 56, y - 56, 112, 110, PAL["cream"], 12) + heart(x, y, 20, PAL["red"], OL, 3)
    return o


def parasol():
    o = line("M %s %s L %s %s" % (f(HX), f(HY + 10), f(120), f(620)), OL, 8)
    cx, cy = 112, 600
    canopy = "M %s %s Q %s %s %s %s" % (f(cx - 100), f(cy + 30), f(cx), f(cy - 120), f(cx + 100), f(cy + 30))
    for k in range(4):
        x0 = cx + 100 - k * 50
        canopy += " Q %s %s %s %s" % (f(x0 - 25), f(cy + 10), f(x0 - 50), f(cy + 30))
    o += path(canopy + " Z", PAL["blush"])
    o += line("M %s %s L %s %s M %s %s L %s %s" % (f(cx), f(cy - 75), f(cx - 26), f(cy + 24), f(cx), f(cy - 75), f(cx + 26), f(cy + 24)),
              shade(PAL["blush"], 0.2), 4)
    o += line("M %s %s q -20 30 0 40" % (f(HX - 4), f(HY + 6)), OL, 8)
    return o


PACKS = [
    (purse, "Heart Purse", False, None), (balloon, "Red Balloon", False, None), (teddy, "Teddy Friend", False, None),
    (wand_frames, "Star Wand", True, (1, 1.2, 0.12, 3)), (bouquet, "Flower Bouquet", False, None),
    (ice_cream, "Ice Cream", False, None), (tote, "Heart Tote", True, None), (parasol, "Pink Parasol", True, None),
]
for n, (fn, name, hid, anim) in enumerate(PACKS, 1):
    add(16, n, name, fn(), hidden=hid, anim=anim)


# ---- 17 wings (behind everything)
# Wings are drawn small and spread from their root at (400, 780) so they
# reach well beyond the widest hair and the arms (x 186 .. 614).
WING_SPREAD = (1.3, 1.2)


def flap(left_half, scales):
    sx, sy = WING_SPREAD
    return ['<g transform="translate(400 780) scale(%s %s) translate(-400 -780)">%s</g>' % (f(s * sx), f(sy), left_half + mirror(left_half))
            for s in scales]


def fairy_half():
    o = path("M 396 760 C 300 580 120 560 110 660 C 100 760 260 800 396 780 Z", "#D6F0FF", OL, OLW, ' fill-opacity="0.9"')
    o += path("M 396 790 C 280 800 170 880 200 960 C 230 1020 330 930 396 810 Z", "#E9DDFF", OL, OLW, ' fill-opacity="0.9"')
    o += line("M 380 770 Q 250 680 150 650 M 380 800 Q 280 870 220 940", "#FFFFFF", 5)
    o += circle(180, 660, 10, "#FFFFFF", None) + circle(230, 930, 8, "#FFFFFF", None)
    return o


def angel_half():
    o = ""
    for i in range(6):
        ang = 150 + i * 14
        ln = 190 + i * 26
        a = math.radians(ang)
        cx, cy = 396 + math.cos(a) * ln / 2, 780 + math.sin(a) * ln / 2
        o += ellipse(cx, cy, ln / 2, 30, "#FFFFFF", OL, OLW, ' transform="rotate(%s %s %s)"' % (f(ang), f(cx), f(cy)))
    return o


def butterfly_half():
    o = path("M 396 760 C 320 600 120 560 120 680 C 120 780 280 790 396 780 Z", PAL["orange"])
    o += path("M 396 790 C 300 790 170 860 210 950 C 250 1010 350 910 396 810 Z", PAL["yellow"])
    o += circle(200, 680, 30, "#FFFFFF", OL, 4) + circle(250, 900, 20, "#FFFFFF", OL, 4) + circle(300, 690, 16, PAL["pink"], None)
    return o


def heart_half():
    return path("M 396 780 C 360 640 250 560 170 610 C 90 660 120 800 230 860 C 300 900 370 880 396 840 Z", PAL["pink"]) + \
        heart(230, 720, 40, "#FFFFFF", OL, 4)


def rainbow_half():
    o = ""
    for i, c in enumerate(("red", "orange", "yellow", "green", "blue", "purple")):
        r = 260 - i * 28
        o += path("M 396 800 L %s 800 A %s %s 0 0 1 396 %s Z" % (f(396 - r), f(r), f(r * 0.9), f(800 - r * 0.9)), col(c), OL, 3)
    return o + ellipse(170, 820, 60, 30, "#FFFFFF") + ellipse(230, 830, 50, 26, "#FFFFFF")


def leaf_half():
    o = ""
    for (ang, ln, c) in ((-40, 280, PAL["green"]), (-10, 250, PAL["mint"]), (22, 210, PAL["green"])):
        a = math.radians(180 + ang)
        ex, ey = 396 + ln * math.cos(a), 790 + ln * math.sin(a)
        nx, ny = -math.sin(a) * 60, math.cos(a) * 60
        mx, my = (396 + ex) / 2, (790 + ey) / 2
        o += path("M 396 790 Q %s %s %s %s Q %s %s 396 790 Z" % (f(mx + nx), f(my + ny), f(ex), f(ey), f(mx - nx), f(my - ny)), c)
        o += line("M 396 790 L %s %s" % (f(ex), f(ey)), shade(c, 0.3), 3)
    return o


def star_half():
    return star(220, 700, 120, PAL["gold"], OL, OLW, 0.5) + star(250, 900, 70, PAL["yellow"], OL, OLW, 0.5) + \
        path("M 396 760 L 300 720 L 320 860 L 396 830 Z", PAL["gold"], OL, 4)


WINGS = [
    (lambda: flap(fairy_half(), (1.0, 0.88, 0.76, 0.88)), "Fairy Wings", True, (1, 1.5, 0.1, 3)),
    (lambda: flap(angel_half(), (1.0, 0.9, 0.8)), "Angel Wings", True, (2, 2.0, 0.12, 2)),
    (lambda: flap(butterfly_half(), (1.0,))[0], "Butterfly Wings", False, None),
    (lambda: flap(heart_half(), (1.0,))[0], "Heart Wings", False, None),
    (lambda: flap(rainbow_half(), (1.0,))[0], "Rainbow Wings", True, None),
    (lambda: flap(leaf_half(), (1.0,))[0], "Leaf Wings", False, None),
    (lambda: flap(star_half(), (1.0,))[0], "Star Wings", True, None),
]
for n, (fn, name, hid, anim) in enumerate(WINGS, 1):
    add(17, n, name, fn(), hidden=hid, anim=anim)


# ---- 18 neck
def pearls(color_="white", r=9, pendant=""):
    o = ""
    for i in range(11):
        a = math.radians(20 + i * 14)
        o += circle(400 + 52 * math.cos(a), 688 + 34 * math.sin(a), r, col(color_), OL, 3)
    return o + pendant


NECKS = [
    (lambda: pearls("white"), "Pearl Necklace", False),
    (lambda: line("M 350 700 Q 400 760 450 700", PAL["gold"], 4) + heart(400, 744, 18, PAL["red"], OL, 3.5), "Heart Pendant", False),
    (lambda: path("M 400 712 L 360 690 L 362 736 Z M 400 712 L 440 690 L 438 736 Z", PAL["red"], OL, 4) + circle(400, 712, 10, shade(PAL["red"], 0.1), OL, 4),
     "Bow Tie", False),
    (lambda: path("M 330 690 Q 400 740 470 690 L 476 730 Q 400 780 324 730 Z", PAL["teal"])
     + path("M 440 740 L 470 870 L 430 880 L 420 750 Z", PAL["teal"]) + line("M 434 850 L 462 846", "#FFFFFF", 5), "Cosy Scarf", True),
    (lambda: path("M 372 676 Q 400 690 428 676 L 428 694 Q 400 708 372 694 Z", PAL["purple"], OL, 4) + heart(400, 704, 10, PAL["pink"], OL, 3),
     "Ribbon Choker", False),
    (lambda: "".join(flower(400 + 62 * math.cos(math.radians(10 + i * 26)), 690 + 50 * math.sin(math.radians(10 + i * 26)), 22,
                            [PAL["pink"], PAL["yellow"], "#FFFFFF", PAL["coral"]][i % 4]) for i in range(7)), "Flower Garland", True),
    (lambda: line("M 350 700 Q 400 760 450 700", PAL["silver"], 4) + star(400, 748, 20, PAL["gold"], OL, 3.5), "Star Necklace", True),
]
for n, (fn, name, hid) in enumerate(NECKS, 1):
    add(18, n, name, fn(), hidden=hid)


# ---------------------------------------------------------------- remove items
for cid, cname, pic, slot, layer in CATS:
    ITEMS.append({"id": item_id(cid, 0), "cat": cid, "name": "Remove " + cname, "frames": [], "hidden": cid == 1,
                  "pool": cid in OPTIONAL, "new": False, "anim": None, "light": None, "color": 0, "remove": True})

BYID = {i["id"]: i for i in ITEMS}
NAME = {}
for _i in ITEMS:
    if _i["name"] in NAME:
        raise SystemExit("duplicate item name " + _i["name"])
    NAME[_i["name"]] = _i["id"]


# ---------------------------------------------------------------- suits and book
THEMES = [(0, 10247), (1, 10248), (2, 10249), (3, 10250), (4, 10251)]
# book id, theme, kind, adverts, cover hair colour, English name, items
SUITS = [
    (101, 0, "starter", 0, "5B3A2E", "School Day", ["Straight Bangs", "Long Straight", "Bright Brown Eyes", "Soft Arch", "Smile",
                                                  "Collar Blouse", "School Plaid", "School Blazer", "Frilly Ankle Socks", "Mary Janes"]),
    (102, 0, "ad", 1, "E8B860", "Picnic Fun", ["Side Sweep", "Twin Tails", "Happy Eyes", "Round Brows", "Big Smile", "Heart Tee",
                                               "Picnic Pinafore", "Candy Stripe Socks", "Pink Sneakers", "Heart Purse"]),
    (103, 0, "ad", 2, "E4572E", "Sporty Star", ["Spiky Fringe", "Short Shag", "Amber Eyes", "Cheerful Brows", "Grin", "Star Jersey",
                                                "Explorer Shorts", "Sky Knee Socks", "High-Tops", "Star Cap"]),
    (104, 0, "ad", 2, "2E2630", "Rainy Day", ["Pixie Crop", "Bob", "Button Eyes", "Little Dashes", "Little O", "Sailor Stripes",
                                              "Raincoat", "Blue Jeans", "Rain Boots", "Ribbon Choker"]),
    (105, 0, "ad", 3, "9B6142", "Cosy Weekend", ["Fluffy Curls", "Cloud Curls", "Sleepy Green Eyes", "Round Brows", "Tiny Smile",
                                                 "Heart Sweater", "Cloud Pyjamas", "Bunny Slippers", "Teddy Friend", "Freckles"]),
    (106, 1, "starter", 0, "FF9EC4", "Birthday Party", ["Curtain Bangs", "Long Waves", "Bright Brown Eyes", "Soft Arch", "Big Smile",
                                                        "Party Dress", "Pink Tights", "Ballet Flats", "Big Pink Bow", "Red Balloon",
                                                        "Pearl Necklace"]),
    (107, 1, "ad", 1, "C9A2FF", "Disco Sparkle", ["Spiky Fringe", "Twin Tails", "Amber Eyes", "Cheerful Brows", "Grin", "Ruffle Top",
                                                  "Pleated Red", "Purple Stripes", "Mary Janes", "Heart Shades", "Star Necklace"]),
    (108, 1, "ad", 2, "5B3A2E", "Tea Party", ["Straight Bangs", "Bob", "Happy Eyes", "Soft Arch", "Kitty Smile", "Polka Dot Dress",
                                              "Frilly Ankle Socks", "Mary Janes", "Red Beret", "Heart Pendant", "Round Glasses"]),
    (109, 1, "ad", 3, "FFE4A0", "Golden Gala", ["Curtain Bangs", "Long Straight", "Bright Brown Eyes", "Soft Arch", "Smile",
                                                "Golden Gala Gown", "Ballet Flats", "Pearl Necklace", "Star Clips", "Sparkle Gems"]),
    (110, 1, "ad", 2, "B23A5A", "Ballet Recital", ["Straight Bangs", "Bob", "Happy Eyes", "Round Brows", "Tiny Smile", "Ballet Dress",
                                                   "Pink Tights", "Ballet Flats", "Flower Crown"]),
    (111, 2, "ad", 2, "F2F2F8", "Snow Queen", ["Curtain Bangs", "Long Straight", "Amber Eyes", "Soft Arch", "Smile", "Snow Queen Gown",
                                               "Crystal Slippers", "Star Clips", "Star Necklace"]),
    (112, 0, "wish", 0, "FF9EC4", "Sweetheart Picnic", ["Heart Fringe", "Space Buns", "Heart Eyes", "Gentle Brows", "Heart Lips",
                                                        "Puff Blouse", "Bubble Skirt", "Lace Socks", "Bunny Slippers", "Heart Tote"]),
    (113, 2, "sign", 0, "FFE4A0", "Royal Princess", ["Royal Fringe", "Royal Curls", "Bright Brown Eyes", "Soft Arch", "Smile",
                                                     "Lilac Ball Gown", "Crystal Slippers", "Twinkle Tiara", "Pearl Necklace", "Star Wand",
                                                     "Angel Wings"]),
    (114, 2, "ad", 3, "3E5BA8", "Starry Night", ["Pixie Crop", "Long Waves", "Happy Eyes", "Little Dashes", "Smile", "Starry Night Gown",
                                                 "Star Wings", "Ballet Flats", "Star Clips"]),
    (115, 2, "wish", 0, "7FC8FF", "Starlight Wizard", ["Sprout Fringe", "Side Ponytail", "Star Eyes", "Surprised Brows", "Silly Tongue",
                                                       "Night Star Tee", "Starry Bolero", "Mint Capris", "Purple Stripes", "High-Tops",
                                                       "Star Wizard Hat"]),
    (116, 3, "ad", 1, "E8B860", "Summer Beach", ["Side Sweep", "Twin Tails", "Happy Eyes", "Cheerful Brows", "Big Smile", "Sunny Tank",
                                                 "Denim Shorts", "Summer Sandals", "Sun Hat", "Ice Cream"]),
    (117, 3, "ad", 2, "9B6142", "Autumn Walk", ["Straight Bangs", "Long Waves", "Amber Eyes", "Soft Arch", "Smile", "Knit Vest",
                                                "Leaf Skirt", "Long Navy Socks", "Brown Boots", "Trench Coat", "Red Beret"]),
    (118, 3, "task", 0, "6FD6B4", "Spring Blossom", ["Curtain Bangs", "Long Waves", "Amber Eyes", "Cheerful Brows", "Big Smile",
                                                     "Petal Fairy Dress", "Flower Garland", "Fairy Wings", "Sun Hat", "Butterfly Paint",
                                                     "Pink Parasol", "Summer Sandals"]),
    (119, 3, "ad", 2, "5B3A2E", "Winter Cocoa", ["Fluffy Curls", "Cloud Curls", "Sleepy Green Eyes", "Round Brows", "Kitty Smile",
                                                 "Mint Hoodie", "Puffy Jacket", "Blue Jeans", "Brown Boots"]),
    (120, 3, "wish", 0, "FFB37A", "Snow Day", ["Braid Crown", "Twin Braids", "Sea Eyes", "Wavy Brows", "Pout", "Snow Coat",
                                               "Wide Trousers", "Roller Skates", "Cosy Beanie", "Cosy Scarf"]),
    (121, 4, "ad", 1, "2E2630", "Kitty Cafe", ["Spiky Fringe", "Bob", "Button Eyes", "Round Brows", "Kitty Smile", "Sailor Top",
                                               "Tutu", "Frilly Ankle Socks", "Mary Janes", "Kitty Ears", "Bow Tie"]),
    (122, 4, "ad", 2, "FFE4A0", "Bunny Hop", ["Straight Bangs", "Twin Tails", "Happy Eyes", "Soft Arch", "Big Smile", "Pink Cardigan",
                                              "Tiered Ruffles", "Pink Tights", "Ballet Flats", "Bunny Ears", "Teddy Friend"]),
    (123, 4, "ad", 3, "E4572E", "Butterfly Garden", ["Curtain Bangs", "Long Waves", "Bright Brown Eyes", "Cheerful Brows", "Smile",
                                                     "Mint Ruffle Dress", "Butterfly Wings", "Flower Crown", "Summer Sandals", "Flower Bouquet"]),
    (124, 4, "wish", 0, "C9A2FF", "Rainbow Dreamer", ["Fluffy Curls", "Cloud Curls", "Winking Eyes", "Bold Brows", "Laugh",
                                                      "Rainbow Dress", "Rainbow Wings", "Unicorn Band", "Star Socks", "Pink Sneakers",
                                                      "Sparkle Gems"]),
    (125, 4, "ad", 4, "B23A5A", "Sweet Strawberry", ["Side Sweep", "Twin Tails", "Amber Eyes", "Round Brows", "Tiny Smile",
                                                     "Strawberry Dress", "Candy Stripe Socks", "Mary Janes", "Big Pink Bow", "Heart Purse"]),
]
SUIT_ITEMS = {s[0]: [NAME[n] for n in s[6]] for s in SUITS}
SIGN_SUIT = 113
TASK_SUIT = 118
WISH_WEEKS = {1: [112, 120], 2: [115, 124]}
WISH_RARE = {"Heart Tote", "Bunny Slippers", "Star Wizard Hat", "Starry Bolero", "Snow Coat", "Roller Skates",
             "Rainbow Wings", "Unicorn Band"}
SIGNIN_DAYS = [["Royal Fringe"], ["Royal Curls"], ["Crystal Slippers"], ["Star Wand"], ["Twinkle Tiara"], ["Angel Wings"],
               ["Lilac Ball Gown"]]
TASK_BOXES = [["Petal Fairy Dress"], ["Flower Garland"], ["Fairy Wings"], ["Sun Hat"], ["Butterfly Paint"], ["Pink Parasol"]]
DRESS_CONTAINER = 901       # suit-table record whose book suits are owned from the start
ROOM_CONTAINER = 902        # suit-table record listing the room suits
GLOBAL_SUIT_LISTS = {
    "diceawards": [104, 109, 117, 122],
    "turntablereward": [103, 108, 116, 121, 125],
    "collectiontask": [105, 110, 119, 123],
    "skyfallgiftbox": [102, 107, 111, 114],
}


# ---------------------------------------------------------------- room catalogue art
RW, RH = 1080, 1920          # backgrounds fill the reference screen
ROOM = []                     # (id, category, isShow, name, (w, h, svg content))


def room(iid, cat, name, art, listed_by_suit=False):
    ROOM.append({"id": iid, "cat": cat, "name": name, "art": art, "isShow": listed_by_suit})


def room_pictures(r):
    """Picture name -> art of a room item: one picture, or one per language for a word."""
    if isinstance(r["art"], dict):
        return {"%d_%s" % (r["id"], lang): art for lang, art in r["art"].items()}
    return {str(r["id"]): r["art"]}


def window(x, y, w, h, sky="#BFE6FF", frame="#FFFFFF", curtain=None):
    o = rect(x, y, w, h, sky, 16, OL, 6)
    o += ellipse(x + w * 0.3, y + h * 0.35, w * 0.16, h * 0.08, "#FFFFFF", None)
    o += line("M %s %s L %s %s M %s %s L %s %s" % (f(x + w / 2), f(y), f(x + w / 2), f(y + h), f(x), f(y + h / 2), f(x + w), f(y + h / 2)), frame, 14)
    o += rect(x, y, w, h, "none", 16, OL, 6)
    if curtain:
        c = col(curtain)
        o += path("M %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(x - 40), f(y - 30), f(x + 70), f(y - 30), f(x + 40), f(y + h / 2),
                                                               f(x + 60), f(y + h + 20), f(x - 10), f(y + h + 40), f(x - 40), f(y + h + 40)), c, OL, 5)
        o += mirror(path("M %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(x - 40), f(y - 30), f(x + 70), f(y - 30), f(x + 40), f(y + h / 2),
                                                                      f(x + 60), f(y + h + 20), f(x - 10), f(y + h + 40), f(x - 40), f(y + h + 40)), c, OL, 5),
                    x + w / 2)
        o += rect(x - 60, y - 44, w + 120, 22, shade(c, 0.2), 10, OL, 4)
    return o


def wall_floor(wall, floor, floor_y=1280, pattern="", floor_pattern=""):
    o = rect(0, 0, RW, floor_y, col(wall), 0, None) + pattern
    o += rect(0, floor_y, RW, RH - floor_y, col(floor), 0, None) + floor_pattern
    o += rect(0, floor_y - 24, RW, 30, shade(col(wall), 0.15), 0, None)
    return o


def wallpaper_dots(color_, step=90, r=8, y1=1260):
    return dots(40, RW, 40, y1, step, r, color_)


def planks(color_, y0=1280):
    return "".join(line("M 0 %s L %s %s" % (f(y), f(RW), f(y)), shade(col(color_), 0.18), 4) for y in range(y0 + 90, RH, 110))


def bg_bedroom():
    o = wall_floor("#FFE3EE", "#E9B98E", pattern=wallpaper_dots("#FFFFFF"), floor_pattern=planks("#E9B98E"))
    o += window(340, 300, 400, 460, curtain="pink")
    o += ellipse(540, 1560, 380, 110, "#FFC7DD", OL, 6) + ellipse(540, 1560, 300, 80, "#FFFFFF", None, ' opacity="0.5"')
    return o


def bg_living():
    o = wall_floor("#FFF2CC", "#C9A27E", pattern=stripes(0, RW, 0, 1260, 120, 50, "#FFE8A8", True), floor_pattern=planks("#C9A27E"))
    o += window(100, 320, 320, 420, curtain="teal") + rect(640, 380, 300, 220, "#FFFFFF", 12, OL, 6)
    o += path("M 660 580 L 740 470 L 800 540 L 850 490 L 920 580 Z", "#8FE3C1", None) + circle(880, 440, 30, "#FFE27A", None)
    return o


def bg_garden():
    o = rect(0, 0, RW, RH, "#BFE6FF", 0, None)
    o += circle(880, 260, 110, "#FFE27A", OL, 6)
    for x, y in ((200, 300), (600, 200)):
        o += ellipse(x, y, 130, 50, "#FFFFFF", None) + ellipse(x + 60, y - 30, 80, 50, "#FFFFFF", None)
    o += path("M 0 1000 Q 300 880 600 1000 Q 850 1100 1080 980 L 1080 1920 L 0 1920 Z", "#8FD68F", OL, 6)
    o += path("M 0 1240 Q 540 1160 1080 1240 L 1080 1920 L 0 1920 Z", "#7DCB8B", None)
    for i in range(14):
        x = 60 + (i * 157) % 1000
        y = 1300 + (i * 233) % 520
        o += flower(x, y, 34, [PAL["pink"], "#FFFFFF", PAL["yellow"], PAL["lavender"]][i % 4], PAL["orange"])
    o += path("M 40 1000 L 40 860 M 120 1000 L 120 860 M 200 1000 L 200 860 M 0 900 L 240 900", "none", "#FFFFFF", 18)
    return o


def bg_beach():
    o = rect(0, 0, RW, 1000, "#9FDBFF", 0, None) + circle(220, 300, 110, "#FFE27A", OL, 6)
    o += rect(0, 900, RW, 360, "#4FB8E8", 0, None)
    for y in (960, 1040, 1120, 1200):
        o += path("M 0 %s q 45 -20 90 0 q 45 20 90 0 q 45 -20 90 0 q 45 20 90 0 q 45 -20 90 0 q 45 20 90 0 q 45 -20 90 0 "
                  "q 45 20 90 0 q 45 -20 90 0 q 45 20 90 0 q 45 -20 90 0 q 45 20 90 0" % f(y), "none", "#BDEBFF", 6)
    o += path("M 0 1240 Q 540 1190 1080 1240 L 1080 1920 L 0 1920 Z", "#FFE3A8", OL, 6)
    o += star(180, 1600, 40, PAL["coral"]) + path("M 820 1700 q 40 -80 80 0 Z", "#FFB3C7", OL, 5)
    return o


def bg_castle():
    o = wall_floor("#E9DDFF", "#C5A8FF", pattern=stripes(0, RW, 0, 1260, 180, 12, "#D8C8FF", True),
                   floor_pattern="".join(rect(x, y, 120, 120, "#B497F2", 0, None) for x in range(0, RW, 240) for y in range(1280 + ((x // 240) % 2) * 120, RH, 240)))
    for x in (150, 930):
        o += rect(x - 50, 200, 100, 1080, "#F6F0FF", 0, OL, 6) + rect(x - 70, 180, 140, 40, "#FFFFFF", 6, OL, 5)
    o += path("M 340 1280 L 340 500 Q 540 260 740 500 L 740 1280 Z", "#BFE6FF", OL, 6) + star(540, 520, 40, PAL["gold"])
    o += path("M 300 1500 L 780 1500 L 860 1920 L 220 1920 Z", "#FF6F9C", OL, 6)
    o += "".join(circle(x, 120, 22, PAL["gold"], OL, 4) for x in range(100, 1080, 110))
    return o


def bg_classroom():
    o = wall_floor("#E6F6EA", "#D9B48C", floor_pattern=planks("#D9B48C"))
    o += rect(190, 300, 700, 420, "#3F7A5C", 14, OL, 8) + rect(170, 700, 740, 30, "#C9A27E", 6, OL, 5)
    o += '<text x="540" y="540" font-family="DejaVu Sans, sans-serif" font-size="120" font-weight="bold" fill="#FFFFFF" text-anchor="middle">A B C</text>'
    o += line("M 240 640 Q 300 600 360 640", "#FFE27A", 8) + star(800, 380, 30, "#FFE27A", None)
    o += circle(940, 200, 60, "#FFFFFF", OL, 6) + line("M 940 200 L 940 160 M 940 200 L 970 210", OL, 6)
    return o


def bg_cafe():
    o = wall_floor("#FFE8D6", "#FFFFFF", floor_pattern="".join(rect(x, y, 90, 90, "#FF9EB8", 0, None)
                                                           for x in range(0, RW, 180) for y in range(1280 + ((x // 180) % 2) * 90, RH, 180)))
    o += path("M 0 200 " + "".join("L %s 320 L %s 200 " % (f(x + 45), f(x + 90)) for x in range(0, RW, 90)) + "L 1080 0 L 0 0 Z", "#FF8FB8", OL, 5)
    o += rect(120, 500, 840, 90, "#FFFFFF", 20, OL, 6)
    o += '<text x="540" y="568" font-family="DejaVu Sans, sans-serif" font-size="64" font-weight="bold" fill="#D9579B" text-anchor="middle">SWEET CAFE</text>'
    for x in (240, 540, 840):
        o += line("M %s 600 L %s 760" % (f(x), f(x)), OL, 4) + path("M %s 760 l -50 60 l 100 0 Z" % f(x), "#FFE27A", OL, 5)
    return o


def bg_night():
    o = rect(0, 0, RW, RH, "#2E3A78", 0, None)
    for i in range(40):
        x, y = (i * 277) % RW, (i * 131) % 1100
        o += star(x, y, 10 + (i % 3) * 6, "#FFF3A8", None, 0.4)
    o += path("M 860 260 a 110 110 0 1 0 60 180 a 90 90 0 1 1 -60 -180 Z", "#FFF3A8", OL, 5)
    o += path("M 0 1180 Q 540 1080 1080 1180 L 1080 1920 L 0 1920 Z", "#3F6E5A", OL, 6)
    o += rect(880, 900, 24, 380, "#4A4258", 6, OL, 4) + circle(892, 880, 40, "#FFE27A", OL, 5)
    return o


def bg_snow():
    o = rect(0, 0, RW, RH, "#CFE8FF", 0, None)
    for x, w_, h_, c in ((60, 300, 520, "#FF9E80"), (400, 280, 620, "#C5A8FF"), (720, 320, 480, "#8FE3C1")):
        o += rect(x, 1250 - h_, w_, h_, c, 0, OL, 6) + path("M %s %s L %s %s L %s %s Z" % (f(x - 20), f(1250 - h_), f(x + w_ / 2), f(1250 - h_ - 120), f(x + w_ + 20), f(1250 - h_)), "#FFFFFF", OL, 6)
        o += rect(x + 60, 1300 - h_ + 60, 70, 80, "#FFE27A", 8, OL, 4)
    o += path("M 0 1250 Q 540 1200 1080 1250 L 1080 1920 L 0 1920 Z", "#FFFFFF", OL, 6)
    for i in range(36):
        o += circle((i * 211) % RW, (i * 157) % 1250, 8 + i % 3 * 3, "#FFFFFF", None)
    return o


def bg_candy():
    o = rect(0, 0, RW, RH, "#FFE0F0", 0, None)
    for i, c in enumerate(("#FF8FB8", "#FFB466", "#FFE27A", "#8FE3C1", "#8CCBFF", "#C5A8FF")):
        r = 700 - i * 60
        o += path("M %s 1200 A %s %s 0 0 1 %s 1200" % (f(540 - r), f(r), f(r), f(540 + r)), "none", c, 60)
    for x in (160, 920):
        o += rect(x - 12, 900, 24, 500, "#FFFFFF", 6, OL, 4) + circle(x, 860, 90, "#FF6F9C", OL, 6)
        o += path("M %s 860 a 60 60 0 1 1 60 0" % f(x - 60), "none", "#FFFFFF", 14)
    o += path("M 0 1400 Q 540 1300 1080 1400 L 1080 1920 L 0 1920 Z", "#FFC7DD", OL, 6)
    o += dots(40, RW, 1460, 1900, 120, 14, "#FFFFFF")
    return o


def bg_sea():
    o = rect(0, 0, RW, RH, "#5CC9E0", 0, None) + rect(0, 0, RW, 700, "#7FD8EC", 0, None)
    for i in range(18):
        o += circle(100 + (i * 173) % 900, 200 + (i * 331) % 1200, 10 + i % 4 * 6, "#FFFFFF", "#FFFFFF", 3, ' fill-opacity="0.3"')
    o += path("M 0 1500 Q 540 1400 1080 1500 L 1080 1920 L 0 1920 Z", "#FFE3A8", OL, 6)
    for x in (150, 300, 820, 940):
        o += path("M %s 1500 q -40 -120 0 -240 q 40 -120 0 -240" % f(x), "none", "#7DCB8B", 22)
    o += path("M 600 900 q 60 -50 120 0 q -60 50 -120 0 Z M 600 900 l -30 -26 l 0 52 Z", PAL["orange"], OL, 5)
    o += star(520, 1650, 44, PAL["coral"])
    return o


def bg_party():
    o = wall_floor("#5B3F8C", "#3E2F6B", pattern=wallpaper_dots("#7B5FB0", 110, 10))
    o += path("M 0 80 Q 270 200 540 80 Q 810 200 1080 80", "none", "#FFE27A", 8)
    o += "".join(path("M %s %s l 40 0 l -20 50 Z" % (f(x - 20), f(100 + 50 * math.sin(x / 172))), c, OL, 3)
                 for x, c in zip(range(60, 1080, 120), ["#FF6B7A", "#FFE27A", "#8FE3C1", "#8CCBFF"] * 3))
    o += ellipse(540, 1600, 420, 140, "#FF8FB8", OL, 6) + ellipse(540, 1600, 300, 90, "#FFC7DD", None)
    o += circle(540, 420, 120, "#DDE3EE", OL, 6) + "".join(rect(540 + 100 * math.cos(a), 420 + 100 * math.sin(a), 30, 30, "#FFFFFF", 4, None)
                                                         for a in (0.3, 1.5, 2.7, 3.9, 5.1))
    return o


def bg_empty():
    o = wall_floor("#FFF8F0", "#F2DCC4", floor_pattern=planks("#F2DCC4"))
    o += rect(390, 360, 300, 380, "#DFF3FF", 14, OL, 6) + line("M 540 360 L 540 740 M 390 550 L 690 550", "#FFFFFF", 12)
    return o


def bg_loading(c1, c2, motif):
    o = rect(0, 0, RW, RH, c1, 0, None)
    for i in range(24):
        x, y = (i * 263) % RW + 40, (i * 379) % RH + 40
        if motif == "heart":
            o += heart(x, y, 30 + i % 3 * 10, c2, None)
        elif motif == "star":
            o += star(x, y, 30 + i % 3 * 12, c2, None)
        else:
            o += circle(x, y, 20 + i % 3 * 12, c2, None)
    return o


for iid, name, fn, hidden in [
    (11001, "Cosy Bedroom", bg_bedroom, False), (11002, "Living Room", bg_living, False), (11003, "Flower Garden", bg_garden, False),
    (11004, "Sunny Beach", bg_beach, False), (11005, "Castle Hall", bg_castle, False), (11006, "Classroom", bg_classroom, False),
    (11007, "Sweet Cafe", bg_cafe, False), (11008, "Starry Park", bg_night, False), (11009, "Snowy Street", bg_snow, True),
    (11010, "Candy Land", bg_candy, False), (11011, "Under the Sea", bg_sea, False), (11012, "Party Hall", bg_party, True),
    (11024, "Empty Room", bg_empty, False),
]:
    room(iid, 2, name, (RW, RH, fn()), hidden)

LOADING_BG = [(12001, bg_loading("#FFE3EE", "#FFC7DD", "heart")), (12002, bg_loading("#E3F1FF", "#C2E1FF", "star")),
              (12003, bg_loading("#F1E9FF", "#DCCBFF", "dot"))]


def deco(iid, name, w, h, content, hidden=False):
    room(iid, 3, name, (w, h, content), hidden)


S = 6  # outline width of room items


def d_sofa(c="#FF8FB8"):
    o = rect(20, 40, 380, 150, c, 40, OL, S) + rect(0, 120, 90, 130, c, 30, OL, S) + rect(330, 120, 90, 130, c, 30, OL, S)
    o += rect(60, 150, 300, 80, light(c, 0.3), 20, OL, S) + rect(40, 240, 24, 30, "#A9785A", 4, OL, 4) + rect(356, 240, 24, 30, "#A9785A", 4, OL, 4)
    return o + heart(210, 100, 24, "#FFFFFF", None)


deco(13001, "Pink Sofa", 420, 280, d_sofa())
deco(13002, "Armchair", 260, 280, rect(30, 30, 200, 150, "#8CCBFF", 40, OL, S) + rect(0, 110, 60, 130, "#8CCBFF", 26, OL, S)
     + rect(200, 110, 60, 130, "#8CCBFF", 26, OL, S) + rect(50, 150, 160, 70, "#C2E1FF", 18, OL, S)
     + rect(40, 230, 20, 40, "#A9785A", 4, OL, 4) + rect(200, 230, 20, 40, "#A9785A", 4, OL, 4))
deco(13003, "Canopy Bed", 480, 440, path("M 40 60 Q 240 -20 440 60 L 440 120 L 40 120 Z", "#FFC7DD", OL, S)
     + rect(50, 110, 20, 300, "#FFFFFF", 6, OL, 4) + rect(410, 110, 20, 300, "#FFFFFF", 6, OL, 4)
     + rect(20, 250, 440, 140, "#FFFFFF", 20, OL, S) + rect(20, 290, 440, 100, "#C5A8FF", 20, OL, S)
     + ellipse(120, 262, 70, 30, "#FFF4DC", OL, S) + dots(60, 440, 320, 380, 60, 8, "#FFFFFF"))
deco(13004, "Round Table", 300, 240, ellipse(150, 60, 140, 44, "#FFE27A", OL, S) + rect(130, 90, 40, 120, "#D9B48C", 6, OL, S)
     + ellipse(150, 214, 80, 20, "#D9B48C", OL, S) + path("M 30 60 Q 150 130 270 60", "none", "#FFFFFF", 6))
deco(13005, "Little Chair", 180, 260, rect(30, 10, 120, 120, "#8FE3C1", 20, OL, S) + rect(20, 130, 140, 40, "#7DCB8B", 12, OL, S)
     + rect(30, 170, 18, 80, "#A9785A", 4, OL, 4) + rect(132, 170, 18, 80, "#A9785A", 4, OL, 4) + heart(90, 70, 20, "#FFFFFF", None))
deco(13006, "Floor Lamp", 180, 420, path("M 30 120 L 60 20 L 120 20 L 150 120 Z", "#FFE27A", OL, S) + rect(82, 120, 16, 260, "#4A4258", 6, OL, 4)
     + ellipse(90, 392, 60, 18, "#4A4258", OL, 4) + dots(50, 140, 50, 110, 34, 6, "#FFFFFF"))
deco(13007, "Potted Plant", 220, 320, "".join(ellipse(110 + dx, 100 + dy, 40, 70, c, OL, S, ' transform="rotate(%s %s %s)"' % (r_, 110 + dx, 100 + dy))
                                           for dx, dy, r_, c in ((-40, 20, -30, "#7DCB8B"), (40, 20, 30, "#7DCB8B"), (0, -10, 0, "#8FE3C1")))
     + path("M 50 180 L 170 180 L 150 300 L 70 300 Z", "#FF9E80", OL, S) + rect(40, 170, 140, 30, "#FFB466", 8, OL, S))
deco(13008, "Bookshelf", 300, 420, rect(10, 10, 280, 400, "#C9A27E", 12, OL, S)
     + "".join(rect(30, y, 240, 10, "#A9785A", 0, None) for y in (140, 270))
     + "".join(rect(40 + i * 36, y - 90, 28, 90, c, 4, OL, 4) for y in (140, 270, 400)
               for i, c in enumerate(("#FF8FB8", "#8CCBFF", "#FFE27A", "#8FE3C1", "#C5A8FF", "#FF9E80"))))
deco(13009, "Heart Rug", 420, 260, path(heart_d(210, 130, 120), "#FFC7DD", OL, S) + path(heart_d(210, 130, 80), "#FF8FB8", None))


def d_teddy(s=1.0):
    o = circle(70, 70, 40, "#A9785A", OL, S) + circle(230, 70, 40, "#A9785A", OL, S)
    o += ellipse(150, 280, 110, 100, "#A9785A", OL, S) + circle(150, 140, 100, "#A9785A", OL, S)
    o += ellipse(150, 170, 40, 30, "#D9B48C", None) + ellipse(150, 158, 14, 10, OL, None)
    o += circle(115, 125, 10, OL, None) + circle(185, 125, 10, OL, None) + ellipse(150, 290, 60, 50, "#D9B48C", None)
    o += path("M 150 222 l -34 -20 l 0 40 Z M 150 222 l 34 -20 l 0 40 Z", "#FF6F9C", OL, 4)
    return o


deco(13010, "Big Teddy", 300, 390, d_teddy())
deco(13011, "Birthday Cake", 300, 320, rect(30, 180, 240, 120, "#FFC7DD", 16, OL, S) + rect(60, 90, 180, 100, "#FFFFFF", 16, OL, S)
     + path("M 60 110 q 30 30 60 0 q 30 30 60 0 q 30 30 60 0", "none", "#FF8FB8", 10)
     + "".join(rect(x, 40, 14, 50, c, 4, OL, 3) + ellipse(x + 7, 30, 8, 12, "#FFB466", None)
               for x, c in ((100, "#8CCBFF"), (143, "#FFE27A"), (186, "#8FE3C1")))
     + "".join(circle(x, 240, 10, "#FF6B7A", None) for x in (70, 130, 190, 240)))
deco(13012, "Balloon Bunch", 280, 440, "".join(line("M 140 430 L %s %s" % (f(x), f(y + 60)), OL, 3) + ellipse(x, y, 50, 60, c, OL, S)
                                                + ellipse(x - 16, y - 20, 10, 16, "#FFFFFF", None, ' opacity="0.7"')
                                                for x, y, c in ((80, 120, "#FF6B7A"), (200, 110, "#8CCBFF"), (140, 70, "#FFE27A"))))
deco(13013, "Gift Box", 240, 240, rect(20, 90, 200, 140, "#8CCBFF", 10, OL, S) + rect(10, 60, 220, 50, "#6F9BFF", 10, OL, S)
     + rect(104, 60, 32, 170, "#FF6B7A", 0, OL, 4) + big_bow(120, 56, "red", 0.55))
deco(13014, "Flower Vase", 200, 320, "".join(flower(x, y, 44, c) for x, y, c in ((60, 80, PAL["pink"]), (140, 70, PAL["yellow"]), (100, 40, "#FFFFFF")))
     + path("M 60 160 Q 20 240 70 300 L 130 300 Q 180 240 140 160 Z", "#8CCBFF", OL, S))


def d_cat(c="#FFB466"):
    o = ellipse(130, 200, 90, 70, c, OL, S) + path("M 210 220 q 60 -10 40 -80", "none", OL, 20) + path("M 210 220 q 60 -10 40 -80", "none", c, 10)
    o += path("M 40 70 L 60 10 L 100 50 Z M 160 50 L 200 10 L 220 70 Z", c, OL, S) + circle(130, 100, 80, c, OL, S)
    o += ellipse(100, 96, 9, 14, OL, None) + ellipse(160, 96, 9, 14, OL, None) + path("M 122 122 l 8 8 l 8 -8 Z", "#FF8FB8", OL, 3)
    o += line("M 60 126 l -40 -6 M 60 136 l -40 6 M 200 126 l 40 -6 M 200 136 l 40 6", OL, 3)
    return o


deco(13015, "Kitty", 280, 280, d_cat())
deco(13016, "Puppy", 280, 280, ellipse(140, 210, 90, 60, "#FFFFFF", OL, S) + circle(140, 110, 80, "#FFFFFF", OL, S)
     + ellipse(66, 110, 26, 56, "#A9785A", OL, S) + ellipse(214, 110, 26, 56, "#A9785A", OL, S)
     + circle(110, 100, 10, OL, None) + circle(170, 100, 10, OL, None) + ellipse(140, 135, 16, 12, OL, None)
     + path("M 140 150 q 0 20 14 20", "none", "#FF6F9C", 6) + circle(180, 80, 20, "#A9785A", None))
deco(13017, "Bunny", 240, 320, ellipse(90, 70, 24, 70, "#FFFFFF", OL, S) + ellipse(150, 70, 24, 70, "#FFFFFF", OL, S)
     + ellipse(120, 250, 80, 60, "#FFFFFF", OL, S) + circle(120, 170, 70, "#FFFFFF", OL, S) + circle(96, 166, 8, OL, None)
     + circle(144, 166, 8, OL, None) + ellipse(120, 190, 8, 6, "#FF8FB8", None) + ellipse(90, 200, 14, 8, "#FFC7DD", None)
     + ellipse(150, 200, 14, 8, "#FFC7DD", None))
deco(13018, "Toy Piano", 360, 260, rect(10, 40, 340, 160, "#FF6B7A", 20, OL, S) + rect(30, 110, 300, 70, "#FFFFFF", 6, OL, 4)
     + "".join(line("M %s 110 L %s 180" % (f(x), f(x)), OL, 3) for x in range(67, 330, 37))
     + "".join(rect(x, 110, 18, 40, OL, 2, None) for x in (58, 95, 169, 206, 243))
     + rect(40, 200, 20, 50, "#4A4258", 4, OL, 4) + rect(300, 200, 20, 50, "#4A4258", 4, OL, 4))
deco(13019, "Standing Mirror", 220, 440, ellipse(110, 170, 90, 150, "#FFC94A", OL, S) + ellipse(110, 170, 70, 130, "#DFF3FF", OL, 4)
     + line("M 70 120 l 40 -40 M 80 170 l 60 -60", "#FFFFFF", 8) + rect(96, 318, 28, 90, "#FFC94A", 6, OL, 4)
     + ellipse(110, 414, 70, 18, "#FFC94A", OL, 4))
deco(13020, "Wardrobe", 340, 480, rect(10, 20, 320, 440, "#FFF4DC", 20, OL, S) + line("M 170 40 L 170 440", OL, 5)
     + circle(150, 240, 10, "#FFC94A", OL, 3) + circle(190, 240, 10, "#FFC94A", OL, 3)
     + heart(90, 120, 24, "#FF8FB8", None) + heart(250, 120, 24, "#FF8FB8", None) + path("M 0 20 Q 170 -30 340 20", "none", "#FF8FB8", 10))
deco(13021, "Wall Clock", 220, 220, circle(110, 110, 96, "#8FE3C1", OL, S) + circle(110, 110, 76, "#FFFFFF", OL, 4)
     + line("M 110 110 L 110 60 M 110 110 L 146 124", OL, 8) + "".join(circle(110 + 62 * math.cos(a), 110 + 62 * math.sin(a), 5, OL, None)
                                                                    for a in [i * math.pi / 6 for i in range(12)]))
deco(13022, "Cupcake Tower", 260, 360, "".join(path("M %s %s l 60 0 l -10 50 l -40 0 Z" % (f(x - 30), f(y)), "#FFB466", OL, 4)
                                               + circle(x, y - 10, 30, c, OL, 4) + circle(x, y - 40, 8, "#FF6B7A", None)
                                               for x, y, c in ((70, 320, "#FFC7DD"), (190, 320, "#C5A8FF"), (130, 220, "#8FE3C1"), (130, 110, "#FFF4DC")))
     + line("M 20 330 L 240 330 M 60 232 L 200 232 M 90 124 L 170 124", "#DDE3EE", 10))
deco(13023, "Tea Set", 320, 220, ellipse(110, 140, 80, 60, "#FFFFFF", OL, S) + path("M 40 130 q -40 -30 -30 -70", "none", OL, 10)
     + path("M 180 120 q 40 0 40 40 q 0 30 -40 30", "none", OL, 10) + ellipse(110, 80, 30, 12, "#FF8FB8", OL, 4) + circle(110, 64, 10, "#FF8FB8", OL, 4)
     + heart(110, 140, 20, "#FF8FB8", None) + rect(230, 140, 70, 60, "#FFFFFF", 12, OL, S) + ellipse(265, 210, 50, 10, "#FFC7DD", OL, 4))
deco(13024, "Fish Bowl", 260, 260, circle(130, 140, 110, "#BFE6FF", OL, S) + rect(60, 26, 140, 20, "#BFE6FF", 8, OL, 4)
     + path("M 100 150 q 40 -40 80 0 q -40 40 -80 0 Z M 100 150 l -24 -20 l 0 40 Z", "#FFB466", OL, 4) + circle(160, 144, 5, OL, None)
     + circle(90, 90, 8, "#FFFFFF", None) + circle(110, 70, 5, "#FFFFFF", None) + path("M 40 200 q 90 60 180 0", "none", "#7DCB8B", 10))
deco(13025, "Party Bunting", 600, 200, path("M 0 40 Q 300 140 600 40", "none", OL, 6)
     + "".join(path("M %s %s l 60 0 l -30 80 Z" % (f(x - 30), f(40 + 100 * (1 - ((x - 300) / 300) ** 2) * 0.8 - 10)), c, OL, 4)
               for x, c in zip(range(60, 600, 80), ["#FF6B7A", "#FFE27A", "#8FE3C1", "#8CCBFF", "#C5A8FF", "#FF8FB8", "#FFB466"])), True)
deco(13026, "Toy Castle", 360, 360, rect(60, 140, 240, 200, "#C5A8FF", 0, OL, S) + rect(20, 100, 80, 240, "#E9DDFF", 0, OL, S)
     + rect(260, 100, 80, 240, "#E9DDFF", 0, OL, S) + path("M 10 100 L 60 20 L 110 100 Z M 250 100 L 300 20 L 350 100 Z", "#FF8FB8", OL, S)
     + path("M 140 340 L 140 260 Q 180 220 220 260 L 220 340 Z", "#8FD0FF", OL, S) + star(180, 190, 20, PAL["gold"]))
deco(13027, "Twinkly Pine", 320, 460, "".join(path("M %s %s L 160 %s L %s %s Z" % (f(160 - w_), f(y), f(y - 140), f(160 + w_), f(y)), "#5FB37A", OL, S)
                                                for w_, y in ((150, 400), (120, 300), (90, 200)))
     + rect(140, 400, 40, 50, "#A9785A", 4, OL, 4) + star(160, 60, 34, PAL["gold"])
     + "".join(circle(x, y, 10, c, OL, 3) for x, y, c in ((110, 360, "#FF6B7A"), (210, 340, "#FFE27A"), (150, 260, "#8CCBFF"), (190, 180, "#FF8FB8"))), True)
deco(13028, "Snowman", 280, 420, circle(140, 300, 110, "#FFFFFF", OL, S) + circle(140, 140, 80, "#FFFFFF", OL, S)
     + circle(112, 126, 8, OL, None) + circle(168, 126, 8, OL, None) + path("M 140 146 l 40 10 l -40 10 Z", "#FFB466", OL, 3)
     + path("M 80 190 Q 140 220 200 190 L 204 214 Q 140 244 76 214 Z", "#FF6B7A", OL, 4) + rect(90, 40, 100, 30, "#4A4258", 6, OL, 4)
     + rect(110, 0, 60, 50, "#4A4258", 6, OL, 4) + circle(140, 280, 8, OL, None) + circle(140, 320, 8, OL, None), True)
deco(13029, "Rainbow", 440, 260, "".join(path("M %s 240 A %s %s 0 0 1 %s 240" % (f(220 - r), f(r), f(r), f(220 + r)), "none", c, 26)
                                         for r, c in ((190, "#FF6B7A"), (164, "#FFB466"), (138, "#FFE27A"), (112, "#7DCB8B"), (86, "#6F9BFF"), (60, "#9C7BE0")))
     + ellipse(50, 236, 50, 24, "#FFFFFF", OL, 4) + ellipse(390, 236, 50, 24, "#FFFFFF", OL, 4))
deco(13030, "Fluffy Cloud", 320, 200, path("M 60 170 Q 0 170 20 120 Q 30 70 90 90 Q 110 20 180 40 Q 240 20 260 90 Q 320 90 300 150 Q 300 175 260 170 Z",
                                           "#FFFFFF", OL, S) + circle(120, 120, 7, OL, None) + circle(190, 120, 7, OL, None)
     + path("M 140 136 q 15 12 30 0", "none", OL, 4))
deco(13031, "Smiling Sun", 300, 300, "".join(line("M %s %s L %s %s" % (f(150 + 100 * math.cos(a)), f(150 + 100 * math.sin(a)),
                                                                       f(150 + 140 * math.cos(a)), f(150 + 140 * math.sin(a))), "#FFB466", 14)
                                             for a in [i * math.pi / 6 for i in range(12)])
     + circle(150, 150, 90, "#FFE27A", OL, S) + circle(120, 136, 8, OL, None) + circle(180, 136, 8, OL, None)
     + path("M 120 170 Q 150 196 180 170", "none", OL, 5))
deco(13032, "Crescent Moon", 240, 300, path("M 170 20 A 130 130 0 1 0 170 280 A 150 150 0 0 1 170 20 Z", "#FFF3A8", OL, S)
     + circle(80, 150, 8, OL, None) + path("M 66 184 q 14 10 28 0", "none", OL, 4) + star(200, 150, 16, "#FFFFFF", None))
deco(13033, "Garden Swing", 300, 460, line("M 40 20 L 260 20", "#A9785A", 22) + line("M 70 20 L 70 330 M 230 20 L 230 330", OL, 5)
     + rect(40, 320, 220, 30, "#FF9E80", 8, OL, S) + "".join(flower(x, 20, 26, c) for x, c in ((60, PAL["pink"]), (150, "#FFFFFF"), (240, PAL["yellow"]))), True)
deco(13034, "Flower Bed", 440, 240, rect(10, 150, 420, 80, "#A9785A", 16, OL, S)
     + "".join(line("M %s 150 L %s 90" % (f(x), f(x)), "#5FB37A", 8) + flower(x, 80, 40, c) for x, c in
               ((60, PAL["pink"]), (140, PAL["yellow"]), (220, "#FFFFFF"), (300, PAL["lavender"]), (380, PAL["coral"]))), True)


# ---- speech bubbles: room for a line of text inside
def bubble(iid, name, shape, fill, hidden=False):
    w_, h_ = 460, 320
    fill = col(fill)
    if shape == "round":
        o = ellipse(230, 140, 216, 126, fill, OL, S) + path("M 110 240 L 70 310 L 170 254", fill, OL, S) + ellipse(230, 140, 210, 120, fill, None)
    elif shape == "cloud":
        o = "".join(circle(x, y, r, fill, OL, S) for x, y, r in ((110, 130, 90), (230, 100, 100), (350, 130, 90), (170, 190, 80), (290, 190, 80)))
        o += ellipse(230, 150, 170, 80, fill, None) + circle(80, 280, 20, fill, OL, S) + circle(40, 306, 11, fill, OL, S)
    elif shape == "heart":
        o = path(heart_d(230, 150, 150), fill, OL, S)
    elif shape == "star":
        o = star(230, 160, 200, fill, OL, S, 0.62)
    elif shape == "rect":
        o = rect(14, 14, 432, 230, fill, 40, OL, S) + path("M 330 240 L 400 310 L 380 240", fill, OL, S) + rect(20, 20, 420, 218, fill, 36, None)
    else:  # shout
        pts_ = []
        for i in range(22):
            a = math.radians(i * 360 / 22)
            r = 1.0 if i % 2 == 0 else 0.8
            pts_.append((230 + 220 * r * math.cos(a), 150 + 140 * r * math.sin(a)))
        o = path(polyd(pts_, True), fill, OL, S)
    room(iid, 4, name, (w_, h_, o), hidden)


for iid, name, shape, fill_, hid in [(14001, "Round Bubble", "round", "#FFFFFF", False), (14002, "Thought Cloud", "cloud", "#F1E9FF", False),
                                     (14003, "Heart Bubble", "heart", "#FFE0EC", False), (14004, "Star Bubble", "star", "#FFF3A8", False),
                                     (14005, "Note Bubble", "rect", "#E3F6FF", False), (14006, "Shout Bubble", "shout", "#FFE3D3", False),
                                     (14007, "Party Bubble", "round", "#FFE27A", True)]:
    bubble(iid, name, shape, fill_, hid)


# ---- word stickers
# A word is drawn into its picture, so each language table gets its own
# picture of it, named "<id>_<table>" (the language table's name without
# "language_"); the game picks the one of the player's language.
WORD_LANGUAGES = ["en", "zh_hans", "zh_hant"]


def word_art(text, fill, outline_c="#FFFFFF", size=110, font="DejaVu Sans, Droid Sans Fallback, sans-serif"):
    n = len(text)
    cjk = any(ord(ch) > 0x2E80 for ch in text)
    # Bold capitals, W and M above all, are wider than the average letter.
    letters = sum(1.05 if ch in "WM" else 0.85 if ch.isupper() else 0.62 for ch in text)
    w_ = int(max(220, (size * 1.05 if cjk else size * 0.72) * n + 80, 0 if cjk else size * letters + 80))
    h_ = int(size * 1.6)
    t = ('<text x="%d" y="%d" font-family="%s" font-size="%d" font-weight="bold" text-anchor="middle" '
         'stroke-linejoin="round" %%s>%s</text>' % (w_ // 2, int(size * 1.12), font, size, text))
    o = t % ('fill="none" stroke="%s" stroke-width="26"' % OL)
    o += t % ('fill="none" stroke="%s" stroke-width="16"' % outline_c)
    o += t % ('fill="%s"' % col(fill))
    o += star(26, 30, 16, PAL["gold"], OL, 3) + star(w_ - 26, h_ - 30, 12, PAL["pink"], OL, 3)
    return (w_, h_, o)


def word(iid, texts, fill, hidden=False):
    room(iid, 5, texts[0], {lang: word_art(text, fill) for lang, text in zip(WORD_LANGUAGES, texts)}, hidden)


for iid, texts, fill_, hid in [
        (15001, ("Hello!", "你好！", "你好！"), "#FF6F9C", False), (15002, ("WOW", "哇！", "哇！"), "#6F9BFF", False),
        (15003, ("Yay!", "耶！", "耶！"), "#FFB466", False), (15004, ("Love", "爱你", "愛你"), "#FF6B7A", False),
        (15005, ("So Cute", "好可爱", "好可愛"), "#C07BE0", False),
        (15006, ("Best Friends", "好朋友", "好朋友"), "#3FB5A8", False),
        (15007, ("Happy Day", "开心的一天", "開心的一天"), "#FFC94A", False), (15008, ("Cool!", "真酷！", "真酷！"), "#5CC9C9", False),
        (15009, ("Hi!", "嗨！", "嗨！"), "#FF6F9C", False), (15010, ("You Can Do It!", "加油！", "加油！"), "#FF9E80", False),
        (15011, ("So Sweet", "好甜美", "好甜美"), "#C07BE0", False),
        (15012, ("Happy Birthday", "生日快乐", "生日快樂"), "#FF6B7A", True)]:
    word(iid, texts, fill_, hidden=hid)

ROOM_SUITS = [  # (book id, English name, room item ids) -- listed through the room container
    (951, "Party Room", [11012, 13025, 14007, 15012, 13011, 13012]),
    (952, "Snowy Cabin", [11009, 13027, 13028]),
    (953, "Garden Friends", [13033, 13034, 13003]),
]
ROOM_CATS = [(1, "Body", "roombody"), (2, "Bg", "roombg"), (3, "Decorate", "roomdecorate"), (4, "Chat", "roomchat"), (5, "Word", "roomword")]


# ---------------------------------------------------------------- composition helpers
def tint_filter(fid, hexc, w=W, h=H):
    r, gg, b = [int(hexc[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    return ('<filter id="%s" x="0" y="0" width="%d" height="%d" filterUnits="userSpaceOnUse" '
            'color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="%.3f 0 0 0 0 0 %.3f 0 0 0 0 0 %.3f 0 0 0 0 0 1 0"/>'
            '</filter>' % (fid, w, h, r, gg, b))


def doll_layers(ids, hair_hex, skin_hex, fid):
    """The SVG content of a doll wearing `ids` (layer order), with tints applied as the game does."""
    defs = tint_filter(fid + "h", hair_hex) + tint_filter(fid + "s", skin_hex)
    body = ""
    for iid in sorted(ids, key=lambda i: CAT[BYID[i]["cat"]][4]):
        it = BYID[iid]
        pic = it["frames"][0]
        if it["cat"] in (2, 3):
            body += '<g filter="url(#%sh)">%s</g>%s' % (fid, pic, it["light"])
        else:
            body += pic
        if CAT[it["cat"]][3] == HAND_SLOT:
            body += '<g filter="url(#%ss)">%s</g>' % (fid, hand_overlay())
    return defs, body


def nest(x, y, w, h, vb, content):
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s">%s</svg>' % (f(x), f(y), f(w), f(h), " ".join(f(v) for v in vb), content)


CAT_BOX = {1: (180, 230, 440, 1110), 2: (180, 210, 440, 500), 3: (110, 190, 580, 980), 4: (270, 420, 260, 140),
           5: (280, 370, 240, 80), 6: (340, 530, 120, 110), 7: (220, 670, 360, 290), 8: (210, 670, 380, 420),
           9: (290, 860, 220, 440), 10: (250, 860, 300, 240), 11: (200, 670, 400, 600), 12: (300, 880, 200, 460),
           13: (300, 1150, 200, 220), 14: (250, 420, 300, 180), 15: (160, 40, 480, 340), 16: (50, 420, 300, 700),
           17: (10, 500, 780, 580), 18: (310, 650, 180, 150)}
TAB_ITEM = {1: 1, 2: 1, 3: 1, 4: 1, 5: 2, 6: 2, 7: 1, 8: 4, 9: 1, 10: 3, 11: 2, 12: 2, 13: 1, 14: 2, 15: 8, 16: 3, 17: 3, 18: 1}
CAT_COLOR = {1: "#FFD9E6", 2: "#FFE9C9", 3: "#FFE9C9", 4: "#DFF1FF", 5: "#DFF1FF", 6: "#FFE0E6", 7: "#E3F8EE", 8: "#E8E3FF",
             9: "#DFF1FF", 10: "#FFE0EC", 11: "#FFE0EC", 12: "#FFF6CC", 13: "#FFEBD9", 14: "#E8E3FF", 15: "#FFF6CC",
             16: "#FFE0E6", 17: "#E3F8EE", 18: "#E8E3FF"}


def square(box, pad=0.06):
    x, y, w, h = box
    s = max(w, h) * (1 + 2 * pad)
    return (x + w / 2 - s / 2, y + h / 2 - s / 2, s, s)


def item_preview(it, hair="9B6142", skin="FBD5BD", fid="p"):
    """SVG content (doll canvas units) showing one item alone, hair tinted, hands drawn."""
    defs = ""
    pic = it["frames"][0]
    if it["cat"] in (2, 3):
        defs = tint_filter(fid, hair)
        head = ellipse(*HEAD, "#" + skin)
        if it["cat"] == 2:
            return defs, head + '<g filter="url(#%s)">%s</g>%s' % (fid, pic, it["light"])
        return defs, '<g filter="url(#%s)">%s</g>%s' % (fid, pic, it["light"]) + head
    if CAT[it["cat"]][3] == HAND_SLOT:
        defs = tint_filter(fid, skin)
        return defs, pic + '<g filter="url(#%s)">%s</g>' % (fid, hand_overlay())
    return defs, pic


def remove_icon(size=160):
    c = size / 2
    return svg(size, size, circle(c, c, size * 0.38, "#FFFFFF", "#C9C6D6", size * 0.05)
               + line("M %s %s L %s %s" % (f(c - size * 0.2), f(c - size * 0.2), f(c + size * 0.2), f(c + size * 0.2)), "#FF8FA8", size * 0.07)
               + line("M %s %s L %s %s" % (f(c + size * 0.2), f(c - size * 0.2), f(c - size * 0.2), f(c + size * 0.2)), "#FF8FA8", size * 0.07))


# ---------------------------------------------------------------- shared pictures
def coin(x, y, r, extra_star=True):
    o = circle(x, y, r, "#FFC94A", OL, max(3, r * 0.1)) + circle(x, y, r * 0.72, "#FFE27A", "#E8A93A", max(2, r * 0.06))
    if extra_star:
        o += star(x, y, r * 0.42, "#FFFFFF", None, 0.45)
    return o


def ticket(fill, mark):
    o = path("M 12 30 L 148 30 L 148 60 A 20 20 0 0 0 148 100 L 148 130 L 12 130 L 12 100 A 20 20 0 0 0 12 60 Z", fill, OL, 6)
    o += line("M 50 40 L 50 120", "#FFFFFF", 4, ' stroke-dasharray="8 8"')
    return o + mark


def loading_picture(lang):
    o = rect(0, 0, RW, RH, "#FFE3EE", 0, None)
    o += "".join(heart((i * 233) % RW, (i * 397) % RH, 26 + i % 3 * 10, "#FFC7DD", None) for i in range(26))
    o += circle(540, 900, 420, "#FFFFFF", None, extra=' opacity="0.7"')
    ids = SUIT_ITEMS[106] + [NAME["Doll (peach)"]]
    defs, body = doll_layers(ids, "FF9EC4", "FBD5BD", "ld")
    o += nest(190, 420, 700, 1225, (0, 0, W, H), body)
    fam = "DejaVu Sans, Droid Sans Fallback, sans-serif"
    title = "娃娃屋" if lang == "cn" else "Dollhouse"  # the title screen's own name
    size = 120 if lang == "cn" else 104
    t = ('<text x="540" y="300" font-family="%s" font-size="%d" font-weight="bold" text-anchor="middle" '
         'stroke-linejoin="round" %%s>%s</text>' % (fam, size, title))
    o += t % ('fill="none" stroke="%s" stroke-width="30"' % OL) + t % ('fill="none" stroke="#FFFFFF" stroke-width="18"') + t % 'fill="#FF6F9C"'
    sub = "加载中…" if lang == "cn" else "Loading..."
    o += '<text x="540" y="1800" font-family="%s" font-size="56" font-weight="bold" text-anchor="middle" fill="#D9579B">%s</text>' % (fam, sub)
    return svg(RW, RH, o, defs)


COMMON = {  # sheet "common": shared icons (sprite -> (w, h, content))
    "coin": (96, 96, coin(48, 48, 42)),
    "coinPile": (160, 140, coin(50, 96, 38) + coin(110, 96, 38) + coin(80, 52, 38)),
    "close": (96, 96, circle(48, 48, 42, "#FF8FB8", OL, 5) + line("M 32 32 L 64 64 M 64 32 L 32 64", "#FFFFFF", 10)),
    "check": (96, 96, circle(48, 48, 42, "#7DCB8B", OL, 5) + line("M 28 50 L 44 64 L 70 34", "#FFFFFF", 10)),
    # A backup: a parcel with a heart, asked about before an import.
    "backup": (160, 160, rect(22, 58, 116, 86, "#FFD27A", 14, OL, 5) + rect(14, 36, 132, 34, "#FFE9A8", 10, OL, 5)
               + line("M 80 36 L 80 144", OL, 5) + heart(80, 100, 22, "#FF8FB8")),
    # Undo and redo: a U-turn arrow (plum edge under a white stroke) on a round button.
    "undo": (120, 120, circle(60, 60, 54, "#8CCBFF", OL, 5) + line("M 44 48 L 70 48 A 20 20 0 0 1 70 88 L 50 88", OL, 20)
             + line("M 44 48 L 70 48 A 20 20 0 0 1 70 88 L 50 88", "#FFFFFF", 11)
             + path("M 26 48 L 48 30 L 48 66 Z", "#FFFFFF", OL, 4)),
    "redo": (120, 120, circle(60, 60, 54, "#8CCBFF", OL, 5) + line("M 76 48 L 50 48 A 20 20 0 0 0 50 88 L 70 88", OL, 20)
             + line("M 76 48 L 50 48 A 20 20 0 0 0 50 88 L 70 88", "#FFFFFF", 11)
             + path("M 94 48 L 72 30 L 72 66 Z", "#FFFFFF", OL, 4)),
    "star": (96, 96, star(48, 50, 44, "#FFC94A", OL, 5)),
    "heart": (96, 96, heart(48, 50, 38, "#FF6F9C", OL, 5)),
    "ads": (96, 72, rect(6, 6, 84, 60, "#FF9E80", 14, OL, 5) + path("M 38 20 L 62 36 L 38 52 Z", "#FFFFFF", None)),
    "lock": (80, 96, path("M 20 44 L 20 30 A 20 20 0 0 1 60 30 L 60 44", "none", OL, 10) + rect(10, 42, 60, 48, "#FFC94A", 12, OL, 5)
             + circle(40, 64, 7, OL, None)),
    "arrowLeft": (96, 96, circle(48, 48, 42, "#8CCBFF", OL, 5) + line("M 56 28 L 36 48 L 56 68", "#FFFFFF", 10)),
    "arrowRight": (96, 96, circle(48, 48, 42, "#8CCBFF", OL, 5) + line("M 40 28 L 60 48 L 40 68", "#FFFFFF", 10)),
    "new": (96, 56, rect(4, 4, 88, 48, "#FF6B7A", 24, OL, 4)
            + '<text x="48" y="38" font-family="DejaVu Sans, sans-serif" font-size="28" font-weight="bold" fill="#FFFFFF" text-anchor="middle">NEW</text>'),
    "mask": (16, 16, rect(0, 0, 16, 16, "#FFFFFF", 0, None)),
    "clickRing1": (200, 200, circle(100, 100, 90, "none", "#FFFFFF", 10)),
    "clickRing2": (200, 200, circle(100, 100, 70, "none", "#FFFFFF", 6) + circle(100, 100, 96, "none", "#FFFFFF", 3)),
    "clickStar": (48, 48, star(24, 24, 22, "#FFFFFF", None, 0.42)),
    "clickHeart": (48, 48, heart(24, 25, 18, "#FFFFFF", None)),
    "shine": (400, 400, "".join(path("M 200 200 L %s %s A 190 190 0 0 1 %s %s Z" % (
        f(200 + 190 * math.cos(math.radians(a))), f(200 + 190 * math.sin(math.radians(a))),
        f(200 + 190 * math.cos(math.radians(a + 15))), f(200 + 190 * math.sin(math.radians(a + 15)))), "#FFF3A8", None, ' opacity="0.7"')
        for a in range(0, 360, 30))),
}
DICECOMMON = {  # shared reward pictures named by the screens
    "金币组": (200, 160, coin(60, 110, 44) + coin(140, 110, 44) + coin(100, 60, 44)),
    "金币1": (140, 140, coin(70, 70, 60)),
    "金币3": (200, 170, coin(55, 115, 46) + coin(145, 115, 46) + coin(100, 62, 46)),
    "转盘券": (160, 160, ticket("#8CCBFF", circle(100, 80, 30, "#FFE27A", OL, 4)
                               + "".join(line("M 100 80 L %s %s" % (f(100 + 30 * math.cos(a)), f(80 + 30 * math.sin(a))), OL, 3)
                                         for a in [i * math.pi / 3 for i in range(6)]))),
    "许愿券": (160, 160, ticket("#FF8FB8", star(100, 80, 30, "#FFE27A", OL, 4))),
}
for _ch in "QUILET":
    DICECOMMON[_ch] = (120, 120, rect(6, 6, 108, 108, "#FFF4DC", 22, OL, 6)
                       + '<text x="60" y="88" font-family="DejaVu Sans, sans-serif" font-size="80" font-weight="bold" '
                         'fill="#FF6F9C" text-anchor="middle">%s</text>' % _ch)


# The die of the dice board: faces "dice1".."dice6" and the tumble frames
# "骰子转动1".."骰子转动8" (the die turning, its pips blurred by the spin).
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def die_face(n, angle=0.0, squash=1.0, blur=False):
    o = rect(14, 14, 172, 172, "#FFFFFF", 40, OL, 8) + rect(26, 26, 148, 148, "none", 30, "#FFE0EC", 5)
    pip = "#FF6F9C" if n == 1 else "#5A4660"
    for dx, dy in PIPS[n]:
        r = 22 if n == 1 else 15
        if blur:
            o += ellipse(100 + dx * 46, 100 + dy * 46, r * 1.5, r * 0.8, pip, None, 0, ' opacity="0.6"')
        else:
            o += circle(100 + dx * 46, 100 + dy * 46, r, pip, None)
    return g(o, ' transform="translate(100 100) rotate(%s) scale(1 %s) translate(-100 -100)"' % (f(angle), f(squash)))


for _n in range(1, 7):
    DICECOMMON["dice%d" % _n] = (200, 200, die_face(_n))
for _k in range(1, 9):
    DICECOMMON["骰子转动%d" % _k] = (200, 200, die_face((_k * 5) % 6 + 1, angle=_k * 45 - 20, squash=0.78 + 0.22 * (_k % 2),
                                                      blur=_k % 2 == 0))


# The rare segment of the prize wheel (table "draw") shows a suit gift.
def wheel_suit_icon():
    o = circle(80, 80, 72, "#FFF3A8", OL, 6)
    o += "".join(star(80 + 56 * math.cos(math.radians(a)), 80 + 56 * math.sin(math.radians(a)), 9, "#FFC94A", None)
                 for a in (-150, -30, 90))
    o += line("M 80 38 q 0 -12 10 -11 q 9 4 0 12 L 80 46", OL, 4) + line("M 54 58 L 80 45 L 106 58", OL, 5)
    o += path("M 67 56 Q 80 65 93 56 L 96 84 L 116 124 Q 80 135 44 124 L 64 84 Z", "#FF8FB8", OL, 5)
    o += path("M 64 84 Q 80 93 96 84", "none", "#FFFFFF", 5) + circle(80, 104, 7, "#FFFFFF", None)
    return o


DICECOMMON["wheelSuit"] = (160, 160, wheel_suit_icon())


# ---------------------------------------------------------------- wish suit backgrounds
# Sheet "WeekBg", one full-screen picture per wish suit (sprite = suit id):
# the suit's scene with a doll wearing the suit in the middle. The top
# (title, week tabs, suit name) and the bottom (wish buttons) stay calm.
WISH_BG = {}  # wish suit id -> (scene function, doll body item name)


def wish_bg(sid, body):
    def register(fn):
        WISH_BG[sid] = (fn, body)
        return fn
    return register


def wb_cloud(x, y, s, fill="#FFFFFF", extra=""):
    return (ellipse(x, y, 120 * s, 46 * s, fill, None, extra=extra) + ellipse(x - 48 * s, y - 22 * s, 58 * s, 44 * s, fill, None, extra=extra)
            + ellipse(x + 36 * s, y - 34 * s, 70 * s, 54 * s, fill, None, extra=extra))


def wb_sparkle(x, y, r, fill="#FFFFFF"):
    return path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        f(x), f(y - r), f(x + r * 0.18), f(y - r * 0.18), f(x + r), f(y), f(x + r * 0.18), f(y + r * 0.18), f(x), f(y + r),
        f(x - r * 0.18), f(y + r * 0.18), f(x - r), f(y), f(x - r * 0.18), f(y - r * 0.18), f(x), f(y - r)), fill, None)


def wb_pine(x, y, s):
    o = rect(x - 16 * s, y - 10 * s, 32 * s, 60 * s, "#A9785A", 6, OL, 5)
    for k, (w_, top) in enumerate(((150, 240), (120, 170), (86, 100))):
        base = y - k * 70 * s
        o += path("M %s %s L %s %s L %s %s Z" % (f(x - w_ * s), f(base), f(x), f(base - top * s), f(x + w_ * s), f(base)), "#5FB58A", OL, 5)
        o += path("M %s %s L %s %s L %s %s Q %s %s %s %s Z" % (
            f(x - w_ * s * 0.35), f(base - top * s * 0.65), f(x), f(base - top * s), f(x + w_ * s * 0.35), f(base - top * s * 0.65),
            f(x), f(base - top * s * 0.55), f(x - w_ * s * 0.35), f(base - top * s * 0.65)), "#FFFFFF", None)
    return o


@wish_bg(112, "Doll (honey)")
def wb_sweetheart_picnic():
    o = rect(0, 0, RW, RH, "#FFE3EE", 0, None)
    o += wb_cloud(190, 640, 1.1) + wb_cloud(900, 520, 0.9) + wb_cloud(620, 300, 0.7, extra=' opacity="0.8"')
    for i in range(18):
        x, y = 60 + (i * 263) % 960, 180 + (i * 197) % 1000
        if 300 < x < 780 and y > 560:
            continue
        o += heart(x, y, 18 + (i % 3) * 10, ["#FF8FB8", "#FF6F9C", "#FFFFFF"][i % 3], None)
    o += path("M 0 1230 Q 280 1140 560 1210 Q 830 1280 1080 1180 L 1080 1920 L 0 1920 Z", "#9FE0A8", OL, 6)
    o += path("M 0 1420 Q 540 1340 1080 1420 L 1080 1920 L 0 1920 Z", "#8FD69A", None)
    blanket = "M 230 1500 L 850 1500 L 960 1690 L 120 1690 Z"
    check_ = (rect(100, 1490, 880, 210, "#FFFFFF", 0, None) + stripes(100, 980, 1500, 1700, 56, 28, "#FF8FB8", False)
              + stripes(100, 980, 1490, 1700, 56, 28, "#FF8FB8", True).replace('fill="#FF8FB8"', 'fill="#FF8FB8" opacity="0.55"'))
    o += clip_group("wbPicnic", blanket, check_) + path(blanket, "none", OL, 6)
    o += rect(70, 1380, 170, 110, "#D9B48C", 20, OL, 6) + path("M 96 1384 Q 155 1290 214 1384", "none", OL, 8)
    o += line("M 80 1420 L 230 1420 M 80 1455 L 230 1455", shade("#D9B48C", 0.2), 5) + heart(155, 1437, 20, "#FF6F9C", OL, 4)
    o += circle(910, 1410, 44, "#FF6B7A", OL, 5) + line("M 910 1366 q 6 -22 22 -26", "#7DCB8B", 6)
    for i in range(9):
        o += flower(40 + (i * 131) % 1000, 1290 + (i * 71) % 150, 22, ["#FFFFFF", "#FFE27A", "#FFC7DD"][i % 3], PAL["orange"])
    return o


@wish_bg(120, "Doll (cocoa)")
def wb_snow_day():
    o = rect(0, 0, RW, RH, "#D6ECFF", 0, None)
    o += path("M 0 1100 Q 200 880 420 1060 Q 640 900 820 1040 Q 960 960 1080 1020 L 1080 1920 L 0 1920 Z", "#EAF4FF", OL, 6)
    o += wb_pine(120, 1220, 0.9) + wb_pine(960, 1180, 1.0) + wb_pine(850, 1260, 0.7)
    o += path("M 0 1320 Q 540 1230 1080 1320 L 1080 1920 L 0 1920 Z", "#FFFFFF", OL, 6)
    o += ellipse(540, 1590, 330, 60, "#DCEBFA", None)
    sx, sy = 900, 1520       # snowman
    o += circle(sx, sy, 86, "#FFFFFF", OL, 6) + circle(sx, sy - 130, 60, "#FFFFFF", OL, 6)
    o += circle(sx - 20, sy - 140, 7, OL, None) + circle(sx + 20, sy - 140, 7, OL, None)
    o += path("M %s %s L %s %s L %s %s Z" % (f(sx - 4), f(sy - 128), f(sx + 40), f(sy - 118), f(sx - 4), f(sy - 112)), "#FFB466", OL, 3)
    o += path("M %s %s Q %s %s %s %s" % (f(sx - 52), f(sy - 90), f(sx), f(sy - 62), f(sx + 52), f(sy - 90)), "none", "#FF6B7A", 18)
    o += rect(sx - 50, sy - 210, 100, 36, "#6F9BFF", 14, OL, 5) + circle(sx, sy - 214, 16, "#FFFFFF", OL, 4)
    o += circle(sx, sy - 30, 8, OL, None) + circle(sx, sy + 6, 8, OL, None)
    o += line("M %s %s L %s %s" % (f(sx - 84), f(sy - 40), f(sx - 150), f(sy - 90)), "#A9785A", 8)
    o += rect(90, 1510, 160, 56, "#FF8FB8", 18, OL, 5) + line("M 110 1566 L 110 1606 M 230 1566 L 230 1606", OL, 6)
    o += path("M 70 1606 L 250 1606 Q 290 1606 290 1570", "none", OL, 8)      # a little sled
    for i in range(44):
        x, y = (i * 211) % RW, 60 + (i * 157) % 1500
        if 320 < x < 760 and 560 < y < 1500:
            continue
        if i % 4 == 0:
            o += "".join(line("M %s %s L %s %s" % (f(x - 16 * math.cos(a)), f(y - 16 * math.sin(a)), f(x + 16 * math.cos(a)), f(y + 16 * math.sin(a))),
                              "#FFFFFF", 5) for a in (0, math.pi / 3, 2 * math.pi / 3))
        else:
            o += circle(x, y, 7 + i % 3 * 3, "#FFFFFF", None)
    return o


@wish_bg(115, "Doll (espresso)")
def wb_starlight_wizard():
    o = rect(0, 0, RW, RH, "#3B3F8C", 0, None)
    for i in range(46):
        x, y = (i * 277) % RW, 40 + (i * 131) % 1180
        if 320 < x < 760 and 560 < y < 1500:
            continue
        o += star(x, y, 8 + (i % 3) * 6, ["#FFF3A8", "#FFFFFF", "#C5A8FF"][i % 3], None, 0.45)
    o += path("M 880 200 a 100 100 0 1 0 70 170 a 82 82 0 1 1 -70 -170 Z", "#FFF3A8", OL, 5)
    o += path("M 0 1180 Q 300 1060 600 1170 Q 860 1250 1080 1140 L 1080 1920 L 0 1920 Z", "#6B5BB0", OL, 6)
    tx = 150                 # the little star tower
    o += rect(tx - 70, 820, 140, 420, "#9C7BE0", 8, OL, 6) + path("M %s 830 L %s 620 L %s 830 Z" % (f(tx - 100), f(tx), f(tx + 100)), "#4B5FA8", OL, 6)
    o += star(tx, 612, 26, "#FFC94A", OL, 4) + path("M %s 960 a 30 30 0 0 1 60 0 L %s 1040 L %s 1040 Z" % (f(tx - 30), f(tx + 30), f(tx - 30)), "#FFE27A", OL, 5)
    o += path("M 0 1380 Q 540 1300 1080 1380 L 1080 1920 L 0 1920 Z", "#5A4CA0", None)
    o += ellipse(540, 1580, 340, 70, "#9C7BE0", OL, 6) + ellipse(540, 1580, 280, 52, "none", "#FFF3A8", 5, ' stroke-dasharray="14 18"')
    for k in range(8):
        a = math.radians(k * 45)
        o += star(540 + 310 * math.cos(a), 1580 + 62 * math.sin(a), 12, "#FFE27A", None)
    for x, y, r in ((900, 820, 34), (980, 1020, 22), (300, 420, 26), (760, 360, 20)):
        o += wb_sparkle(x, y, r, "#FFF3A8")
    o += "".join(circle(860 + 60 * k, 1320 - 30 * (k % 2), 10, "#FFE27A", OL, 3) for k in range(3))
    return o


@wish_bg(124, "Doll (caramel)")
def wb_rainbow_dreamer():
    o = rect(0, 0, RW, RH, "#EEE4FF", 0, None)
    for i, c in enumerate(("#FF8FB8", "#FFB466", "#FFE27A", "#8FE3C1", "#8CCBFF", "#C5A8FF")):
        r = 560 - i * 56
        o += path("M %s 1340 A %s %s 0 0 1 %s 1340" % (f(540 - r), f(r), f(r), f(540 + r)), "none", c, 58)
    o += path("M %s 1340 A 595 595 0 0 1 %s 1340" % (f(540 - 590), f(540 + 590)), "none", "#FFFFFF", 6, ' opacity="0.8"')
    o += wb_cloud(140, 1320, 1.5) + wb_cloud(960, 1320, 1.5) + wb_cloud(830, 300, 0.8) + wb_cloud(230, 420, 0.6)
    o += path("M 0 1470 Q 180 1380 360 1460 Q 540 1380 720 1460 Q 900 1380 1080 1460 L 1080 1920 L 0 1920 Z", "#FFFFFF", OL, 6)
    o += path("M 0 1640 Q 540 1560 1080 1640 L 1080 1920 L 0 1920 Z", "#F6F0FF", None)
    o += ellipse(540, 1590, 300, 50, "#E2D4FF", None)
    for i in range(26):
        x, y = 50 + (i * 263) % 980, 80 + (i * 181) % 1300
        if 300 < x < 780 and 560 < y < 1500:
            continue
        o += (wb_sparkle(x, y, 18 + (i % 3) * 8, ["#FFFFFF", "#FFC94A", "#FF8FB8"][i % 3]) if i % 2
              else star(x, y, 12 + (i % 3) * 4, ["#FFE27A", "#8CCBFF", "#FFFFFF"][i % 3], None))
    return o


def wish_background(sid):
    fn, body = WISH_BG[sid]
    hair = [s[4] for s in SUITS if s[0] == sid][0]
    body_id = NAME[body]
    skin = [h for i, n, h in SKIN if i == BYID[body_id]["color"]][0]
    defs, doll = doll_layers(SUIT_ITEMS[sid] + [body_id], hair, skin, "wb%d" % sid)
    o = fn() + nest(200, 440, 680, 1190, (0, 0, W, H), doll)
    o += rect(22, 22, RW - 44, RH - 44, "none", 44, "#FFFFFF", 10, ' opacity="0.75"')
    return svg(RW, RH, o, defs)


# ---------------------------------------------------------------- checks
def check():
    errors = []
    slots = {}
    for sid, theme, kind, adv, hair, name, names in SUITS:
        seen = {}
        for iid in SUIT_ITEMS[sid]:
            slot = CAT[BYID[iid]["cat"]][3]
            if slot in seen:
                errors.append("suit %d: %s and %s share slot %d" % (sid, BYID[seen[slot]]["name"], BYID[iid]["name"], slot))
            seen[slot] = iid
        if not any(BYID[i]["cat"] == 4 for i in SUIT_ITEMS[sid]):
            errors.append("suit %d has no eyes" % sid)
    sources = set()
    for sid, theme, kind, adv, hair, name, names in SUITS:
        if kind in ("ad", "wish", "sign", "task"):
            sources.update(SUIT_ITEMS[sid])
    for day in SIGNIN_DAYS + TASK_BOXES:
        sources.update(NAME[n] for n in day)
    for it in ITEMS:
        if it["hidden"] and not it.get("remove") and it["id"] not in sources:
            errors.append("hidden item %s can never be won" % it["name"])
    wish_seen = {}
    for week, suits in WISH_WEEKS.items():
        for sid in suits:
            for iid in SUIT_ITEMS[sid]:
                if iid in wish_seen:
                    errors.append("wish item %s in two wish suits" % BYID[iid]["name"])
                wish_seen[iid] = week
    sign_items = {NAME[n] for d in SIGNIN_DAYS for n in d}
    if not sign_items <= set(SUIT_ITEMS[SIGN_SUIT]):
        errors.append("sign-in rewards are not all in the sign-in suit")
    task_items = {NAME[n] for d in TASK_BOXES for n in d}
    if not task_items <= set(SUIT_ITEMS[TASK_SUIT]):
        errors.append("task rewards are not all in the task suit")
    room_ids = {r["id"] for r in ROOM}
    listed = {i for _, _, ids in ROOM_SUITS for i in ids}
    for r in ROOM:
        if r["isShow"] and r["id"] not in listed:
            errors.append("room item %d hidden but in no room suit" % r["id"])
    for i in listed:
        if i not in room_ids:
            errors.append("room suit lists missing item %d" % i)
    for week, suits in WISH_WEEKS.items():
        for sid in suits:
            if sid not in WISH_BG:
                errors.append("wish suit %d has no background (WISH_BG)" % sid)
    if errors:
        raise SystemExit("\n".join(errors))


# ---------------------------------------------------------------- output
def write(pathname, text):
    os.makedirs(os.path.dirname(pathname), exist_ok=True)
    with open(pathname, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def write_table(name, records):
    lines_ = ["["] + [json.dumps(r, ensure_ascii=False, separators=(",", ":")) + ("," if k < len(records) - 1 else "")
                      for k, r in enumerate(records)] + ["]"]
    write(os.path.join(TABLES, name + ".json"), "\n".join(lines_))


def build_pictures():
    for it in ITEMS:
        if it.get("remove"):
            continue
        for k, fr in enumerate(it["frames"]):
            add_picture(str(it["id"]) + ("_%d" % k if k else ""), svg(W, H, fr))
        if it["light"] is not None:
            add_picture("%dlight" % it["id"], svg(W, H, it["light"]))
        if CAT[it["cat"]][3] == HAND_SLOT:
            add_picture("%dline" % it["id"], svg(W, H, hand_overlay()))
    for r in ROOM:
        for name, (w_, h_, content) in room_pictures(r).items():
            add_picture(name, svg(w_, h_, content))
    for iid, content in LOADING_BG:
        add_picture(str(iid), svg(RW, RH, content))
    add_picture("StartLoadingCn", loading_picture("cn"))
    add_picture("StartLoadingEn", loading_picture("en"))


def build_sheets():
    sheets = {}    # sheet -> {sprite: svg text}
    settings = {}  # sheet -> sheet.json dict

    def put(sheet, sprite, text):
        sheets.setdefault(sheet, {})[sprite] = text

    # dress category sheets
    for cid, cname, pic, slot, layer in CATS:
        auto = []
        for it in ITEMS:
            if it["cat"] != cid:
                continue
            if it.get("remove"):
                put(pic, str(it["id"]), remove_icon())
            elif cid in (2, 3):
                defs, content = item_preview(it, fid="t%d" % it["id"])
                box = square(CAT_BOX[cid], 0.02)
                put(pic, str(it["id"]), svg(160, 160, nest(0, 0, 160, 160, box, content), defs))
            else:
                auto.append(str(it["id"]))
        if auto:
            settings[pic] = {"thumbnailsOf": {"size": 160, "sprites": auto}}
        # tab icon in "dresscommon"
        it = BYID[item_id(cid, TAB_ITEM[cid])]
        defs, content = item_preview(it, fid="tab%d" % cid)
        icon = circle(60, 60, 56, CAT_COLOR[cid], "#FFFFFF", 6) + nest(12, 12, 96, 96, square(CAT_BOX[cid], 0.0), content)
        put("dresscommon", pic, svg(120, 120, icon, defs))
    put("dresscommon", "dressItemUnSelect", svg(180, 180, rect(6, 6, 168, 168, "#FFFFFF", 28, "#F3C6D8", 6)))
    put("dresscommon", "dressItemSelect", svg(180, 180, rect(6, 6, 168, 168, "#FFF0F6", 28, "#FF6F9C", 10)
                                          + star(150, 30, 16, "#FFC94A", OL, 3)))
    settings["dresscommon"] = {"borders": {"dressItemUnSelect": [40, 40, 40, 40], "dressItemSelect": [40, 40, 40, 40]}}
    # room sheets and tab icons
    # c: the icon's colour; d: details drawn on it, in the circle's colour so they show on both looks
    icons = {
        1: lambda c, d: circle(60, 44, 22, c, None) + path("M 22 104 Q 60 40 98 104 Z", c, None),
        2: lambda c, d: rect(18, 24, 84, 72, c, 12, None) + path("M 26 90 L 50 60 L 66 76 L 80 62 L 96 90 Z", d, None),
        3: lambda c, d: rect(20, 52, 80, 40, c, 14, None) + rect(14, 70, 20, 34, c, 8, None) + rect(86, 70, 20, 34, c, 8, None),
        4: lambda c, d: ellipse(60, 54, 44, 32, c, None) + path("M 34 76 L 26 104 L 56 82 Z", c, None),
        5: lambda c, d: '<text x="60" y="80" font-family="DejaVu Sans, sans-serif" font-size="56" font-weight="bold" fill="%s" text-anchor="middle">Aa</text>' % c,
    }
    for rid, rname, pic in ROOM_CATS:
        put("roomcommon", pic, svg(120, 120, circle(60, 60, 56, "#FFFFFF", "#F3C6D8", 5) + icons[rid]("#C9A0B8", "#FFFFFF")))
        put("roomcommon", pic + "select", svg(120, 120, circle(60, 60, 56, "#FF8FB8", "#FFFFFF", 5) + icons[rid]("#FFFFFF", "#FF8FB8")))
        ids = [name for r in ROOM if r["cat"] == rid for name in room_pictures(r)]
        if ids:
            settings[pic] = {"thumbnailsOf": {"size": 160, "sprites": ids}}
    # suit covers
    theme_col = ["#FFE0EC", "#FFF3C4", "#E9DDFF", "#DFF6E8", "#DFF1FF"]
    for sid, theme, kind, adv, hair, name, names in SUITS:
        c = theme_col[theme]
        o = rect(0, 0, 300, 420, c, 28, None) + rect(8, 8, 284, 404, "none", 22, "#FFFFFF", 6)
        o += "".join(star((i * 97) % 280 + 10, (i * 151) % 400 + 10, 10, "#FFFFFF", None) for i in range(9))
        o += ellipse(150, 392, 96, 16, shade(c, 0.12), None)
        defs, body = doll_layers(SUIT_ITEMS[sid] + [item_id(1, 2)], hair, "FBD5BD", "s%d" % sid)
        o += nest(10, 6, 280, 408, (60, 50, 680, 1330), body)
        put("bookSuit", str(sid), svg(300, 420, o, defs))
    for sprite, (w_, h_, content) in COMMON.items():
        put("common", sprite, svg(w_, h_, content))
    for sprite, (w_, h_, content) in DICECOMMON.items():
        put("dicecommon", sprite, svg(w_, h_, content))
    for week in sorted(WISH_WEEKS):
        for sid in WISH_WEEKS[week]:
            put("WeekBg", str(sid), wish_background(sid))
    return sheets, settings


OWNED_SHEETS = [c[2] for c in CATS] + [r[2] for r in ROOM_CATS] + ["bookSuit", "WeekBg"]
SHARED_SHEETS = ["dresscommon", "roomcommon", "common", "dicecommon"]


def b(v):
    return bool(v)


def build_tables():
    dress = []
    for it in sorted(ITEMS, key=lambda i: (i["cat"], i["id"] % 100 if i["id"] % 100 else -1)):
        cid = it["cat"]
        anim = it["anim"]
        # An item's name is the language text with its own id.
        rec = {"ID": it["id"], "stringID": it["name"], "namelang": it["id"], "BigEquipTypeID": cid, "isShowStore": b(it["hidden"]),
               "SmallEquipType": CAT[cid][3], "layerIndex01": CAT[cid][4], "isNew": b(it["new"]), "isUnlock": b(it["pool"]),
               "aminType": anim[0] if anim else 0, "tim_Delay": anim[1] if anim else 0,
               "num_frames": len(it["frames"]) if anim else 0, "tim_frames": anim[2] if anim else 0,
               "loop_Sum": anim[3] if anim else 0, "colorId": it["color"]}
        dress.append(rec)
    write_table("deploy_dressup", dress)
    write_table("filepath", [{"ID": c[0], "stringID": c[1], "path": "thumb/" + c[2], "DeleteID": item_id(c[0], 0),
                              "picName": c[2], "lockTab": 0} for c in CATS])
    write_table("roomfilepath", [{"ID": r[0], "stringID": r[1], "path": "thumb/" + r[2], "DeleteID": 0, "picName": r[2], "lockTab": 0}
                                 for r in ROOM_CATS])
    write_table("total_color", [{"ID": i, "stringID": n, "type": 1, "colorLabel": h} for i, n, h in SKIN]
                + [{"ID": i, "stringID": "hair%d" % i, "type": 0, "colorLabel": h} for i, h in HAIR_COLORS])
    book = []
    for k, (sid, theme, kind, adv, hair, name, names) in enumerate(SUITS):
        # "Wear Suit" gives the hair colour the cover is drawn with.
        book.append({"ID": sid, "stringID": name, "isSuit": 0, "group": {"suitId": SUIT_ITEMS[sid]},
                     "AdvUnlockNum": adv if kind == "ad" else 0, "istype": theme, "hairColor": hair})
    starters = [s[0] for s in SUITS if s[2] == "starter"]
    book.append({"ID": DRESS_CONTAINER, "stringID": "Starter suits", "isSuit": 1, "group": {"suitId": starters}, "AdvUnlockNum": 0, "istype": 0})
    book.append({"ID": ROOM_CONTAINER, "stringID": "Room suits", "isSuit": 2, "group": {"suitId": [r[0] for r in ROOM_SUITS]},
                 "AdvUnlockNum": 0, "istype": 0})
    for rid, name, ids in ROOM_SUITS:
        book.append({"ID": rid, "stringID": name, "isSuit": 2, "group": {"suitId": ids}, "AdvUnlockNum": 0, "istype": 0})
    write_table("deploy_book", book)
    write_table("deploy_shopsuit", [
        {"ID": DRESS_CONTAINER, "stringID": "Starter suits", "namelang": 10901, "isNew": False, "group": {"suitId": starters}},
        {"ID": ROOM_CONTAINER, "stringID": "Room suits", "namelang": 10902, "isNew": False, "group": {"suitId": [r[0] for r in ROOM_SUITS]}},
    ])
    sign = []
    for iid in [NAME[n] for d in SIGNIN_DAYS + TASK_BOXES for n in d]:
        sign.append({"ID": iid, "BigEquipTypeID": BYID[iid]["cat"]})
    write_table("signin", sign)
    wish = []
    for week, suits in WISH_WEEKS.items():
        for sid in suits:
            for iid in SUIT_ITEMS[sid]:
                wish.append({"ID": iid, "BigEquipTypeID": BYID[iid]["cat"], "rareList": 1 if BYID[iid]["name"] in WISH_RARE else 0,
                             "appearWeek": week})
    write_table("wish", wish)
    write_table("wishrewards", [{"ID": sid, "name": 10400 + sid - 100, "group": {"suitId": SUIT_ITEMS[sid]}}
                                for week in (1, 2) for sid in WISH_WEEKS[week]])
    write_table("task", [
        {"ID": 0, "type": 0, "task": 0, "nameId": 10301, "param": 1},
        {"ID": 1, "type": 1, "task": 1, "nameId": 10302, "param": 3},
        {"ID": 2, "type": 1, "task": 2, "nameId": 10303, "param": 2},
        {"ID": 3, "type": 0, "task": 3, "nameId": 10304, "param": 1},
        {"ID": 4, "type": 1, "task": 4, "nameId": 10305, "param": 5},
        {"ID": 5, "type": 0, "task": 5, "nameId": 10306, "param": 1},
        {"ID": 6, "type": 0, "task": 6, "nameId": 10307, "param": 1},
    ])
    glob = [
        ("BGsmallID", LOADING_BG[0][0]), ("BGbigId", LOADING_BG[-1][0]), ("frontHairSmall", CAT[2][3]), ("backHairSmall", CAT[3][3]),
        ("DefaultBodyID", item_id(1, 2)), ("handSmall", HAND_SLOT), ("DefaultBGID", 11001), ("signsuit", SIGN_SUIT), ("tasksuit", TASK_SUIT),
        ("wheelsuitbasis", 10), ("wheelsuitadd", 5), ("wheelsuitmax", 20), ("wishcostcoin", 200), ("seniorwishcommon", 30),
        ("wishweek1suit", "#".join(map(str, WISH_WEEKS[1]))), ("wishweek2suit", "#".join(map(str, WISH_WEEKS[2]))),
        # The studio's privacy policy page, opened from the title screen.
        ("PrivacyURL", "https://example.com/dollhouse/privacy"),
    ]
    for k, v in GLOBAL_SUIT_LISTS.items():
        glob.append((k, "#".join(map(str, v))))
    for d, names in enumerate(SIGNIN_DAYS, 1):
        glob.append(("%dday" % d, "#".join(str(NAME[n]) for n in names)))
    for t, names in enumerate(TASK_BOXES, 1):
        glob.append(("task%d" % t, "#".join(str(NAME[n]) for n in names)))
    write_table("global", [{"ID": k + 1, "stringID": key, "param1": str(v)} for k, (key, v) in enumerate(glob)])
    write_table("deploy_room", [{"ID": r["id"], "stringID": r["name"], "categoryId": r["cat"], "isShow": r["isShow"],
                                 "isNew": False, "isUnlock": True} for r in ROOM])


def main():
    check()
    build_pictures()
    sheets, settings = build_sheets()
    # Only the pictures this script makes are replaced: screens add
    # hand-drawn ones (title art) to the same folder.
    if os.path.isdir(ITEM):
        for old in os.listdir(ITEM):
            if old.endswith(".svg") and not old.startswith(HAND_DRAWN_PREFIXES):
                os.remove(os.path.join(ITEM, old))
    for name, text in PICTURES.items():
        write(os.path.join(ITEM, name + ".svg"), text)
    for sheet in OWNED_SHEETS:
        d = os.path.join(THUMB, sheet)
        if os.path.isdir(d):
            shutil.rmtree(d)
    for sheet, sprites in sheets.items():
        for sprite, text in sprites.items():
            write(os.path.join(THUMB, sheet, sprite + ".svg"), text)
    for sheet, cfg in settings.items():
        write(os.path.join(THUMB, sheet, "sheet.json"), json.dumps(cfg, indent=1) + "\n")
    build_tables()
    print("%d dress items, %d room items, %d pictures, %d sheets" % (len(ITEMS), len(ROOM), len(PICTURES), len(sheets)))


if __name__ == "__main__":
    main()
