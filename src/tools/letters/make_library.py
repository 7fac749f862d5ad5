#!/usr/bin/env python3
"""Writes library.svg: the letter tiles, the dotted zones, the Sinterklaas backdrop with its tray, and the 36
chocolate letters, each drawn in the school face and named by its letter."""
import pathlib

CHOCOLATE = ["ABCDEFGHIJKLMNOPQRSTUVWXYZ"[i] for i in range(26)] + [
    "IJ", "AA", "EE", "OO", "OE", "AU", "EU", "IE", "EI", "UI"]

HEAD = """<svg xmlns="http://www.w3.org/2000/svg">
  <!-- Written by make_library.py. -->
  <!-- The letter tiles, centred on their origin: the plain one and the one in the reading face. -->
  <symbol id="lettersLeggen_letter1">
    <rect x="-42" y="-48" width="88" height="100" rx="12" fill="#000000" opacity="0.12"/>
    <rect x="-45" y="-52" width="90" height="100" rx="12" fill="#FFFFFF" stroke="#2266AF" stroke-width="3"/>
    <text data-name="letterAlpha" x="0" y="16" font-family="Ubuntu_Medium" font-size="62" fill="#2266AF" text-anchor="middle" data-width="88" data-height="96">a</text>
  </symbol>
  <symbol id="lettersLeggen_letter2">
    <rect x="-42" y="-48" width="88" height="100" rx="12" fill="#000000" opacity="0.12"/>
    <rect x="-45" y="-52" width="90" height="100" rx="12" fill="#FFF4C2" stroke="#D99A00" stroke-width="3"/>
    <text data-name="letterAlpha" x="0" y="12" font-family="RidaveRA_New" font-size="64" fill="#1F2A36" text-anchor="middle" data-width="88" data-height="96">a</text>
  </symbol>

  <!-- The dotted zones where letters are laid: seven cells across and two down. -->
  <symbol id="lettersLeggen_stippelZone">
    <rect x="0" y="0" width="700" height="240" rx="12" fill="#F3F7FC" stroke="#2266AF" stroke-width="3" stroke-dasharray="10 8"/>
  </symbol>
  <symbol id="lettersLeggenSinterklaas_stippelZone">
    <rect x="0" y="0" width="700" height="240" rx="12" fill="#FFFFFF" fill-opacity="0.9" stroke="#E3A81C" stroke-width="4" stroke-dasharray="12 8"/>
  </symbol>

  <!-- The Sinterklaas backdrop: a night over the roofs with the mitre, the staff and the steamboat, and the tray in
       which the chocolate letters lie. -->
  <symbol id="lettersLeggenSinterklaas_content">
    <rect x="15" y="15" width="820" height="300" rx="14" fill="#1D2F6B" stroke="#B4121B" stroke-width="4"/>
    <g fill="#FFE9A3">
      <circle cx="60" cy="40" r="3"/><circle cx="150" cy="28" r="2"/><circle cx="300" cy="36" r="2.5"/>
      <circle cx="520" cy="30" r="2"/><circle cx="640" cy="42" r="3"/><circle cx="790" cy="34" r="2"/>
    </g>
    <path d="M17 300l40-34 40 34zM120 300v-26h46v26zM700 300l30-22 30 22z" fill="#2B3F86"/>
    <!-- The mitre, the steamboat and the staff stand beside the dotted zone, which would hide them. -->
    <!-- The mitre. -->
    <g transform="translate(17 66) scale(0.96)">
      <path d="M4 90c-6-34 4-66 24-90 20 24 30 56 24 90z" fill="#D4141E"/>
      <path d="M24 24h8v14h12v8h-12v26h-8v-26h-12v-8h12z" fill="#F2C200"/>
      <path d="M2 82h52v12h-52z" fill="#F2C200"/>
    </g>
    <!-- The staff. -->
    <g transform="translate(806 70)" fill="none" stroke="#F2C200" stroke-width="7" stroke-linecap="round">
      <path d="M14 220v-170c0-26-30-26-30-6 0 12 14 14 18 4"/>
    </g>
    <!-- The steamboat. -->
    <g transform="translate(19 200) scale(0.36)">
      <path d="M0 30h150l-20 26h-112z" fill="#FFFFFF" stroke="#1A1A1A" stroke-width="2"/>
      <rect x="30" y="12" width="70" height="18" fill="#FFFFFF" stroke="#1A1A1A" stroke-width="2"/>
      <rect x="104" y="-8" width="16" height="38" fill="#D4141E"/>
      <circle cx="118" cy="-18" r="8" fill="#B8C2D6"/><circle cx="132" cy="-30" r="10" fill="#B8C2D6"/>
      <circle cx="50" cy="21" r="4" fill="#1D2F6B"/><circle cx="70" cy="21" r="4" fill="#1D2F6B"/>
    </g>
    <rect x="15" y="332" width="820" height="150" rx="14" fill="#FFF6E0" stroke="#B4121B" stroke-width="3"/>
    <g data-name="menu" transform="translate(24 352)"/>
  </symbol>
"""


def chocolate(letter):
    # A pair is a chocolate of two smaller letters, so that the tray's rows of eighteen fit.
    width, size, base = (84, 100, 33) if len(letter) == 1 else (112, 58, 18)
    if letter in "MW":
        width = 108  # the widest capitals, which would touch their neighbours in the tray
    return f"""  <symbol id="{letter}" viewBox="{-width / 2} -62 {width} 108">
    <text x="3" y="{base + 4}" font-family="RidaveRA_New_Bold" font-size="{size}" fill="#3B1E0C" text-anchor="middle" data-width="{width}">{letter}</text>
    <text x="0" y="{base}" font-family="RidaveRA_New_Bold" font-size="{size}" fill="#7A4524" text-anchor="middle" data-width="{width}">{letter}</text>
  </symbol>
"""


def main():
    out = HEAD + "\n  <!-- The chocolate letters. -->\n" + "".join(chocolate(letter) for letter in CHOCOLATE) + "</svg>\n"
    (pathlib.Path(__file__).parent / "library.svg").write_text(out, encoding="utf-8")


if __name__ == "__main__":
    main()
