#!/usr/bin/env python3
"""Stages what the browser program carries in memory, and the list of images
its first screens draw.

    stage_assets.py ASSETS STAGE

STAGE/AssetPack.cpp holds every scene and template as it is, and for each
image the PNG chunks that say what it is: its header (size and colour type),
its text chunks (the art's nominal size) and whether it has transparency;
not its pixels nor its palette, which are fetched by URL (PackedAssets.h). STAGE/first-images.js
lists the images the boot and menu scenes name (and the ad banner the menu
shows), for the page to fetch as soon as the first frame is drawn, and apart
those of the boot scene, which the page fetches as it starts;
STAGE/first-load.json lists the same with the game's own files.
"""
import json
import pathlib
import re
import struct
import sys

FIRST_SCENES = ("Boot", "Menu")
FIRST_EXTRA_IMAGES = ("Ads/banner",)
KEPT_CHUNKS = (b"IHDR", b"tEXt", b"zTXt", b"iTXt", b"tRNS", b"IEND")


def png_header(data: bytes, name: str) -> bytes:
    """The PNG's KEPT_CHUNKS, in their order, ending with IEND."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"stage_assets: {name} is not a PNG")
    out, at = [data[:8]], 8
    while at + 8 <= len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind = data[at + 4 : at + 8]
        chunk = data[at : at + 12 + length]
        if kind in KEPT_CHUNKS:
            out.append(chunk)
        if kind == b"IEND":
            break
        at += 12 + length
    return b"".join(out)


def scene_images(assets: pathlib.Path, scenes, extra=()) -> list:
    names = set(extra)
    for scene in scenes:
        text = (assets / "scenes" / f"{scene}.scene").read_text()
        names.update(re.findall(r"\bpath=(\S+)", text))
    return sorted(f"assets/{n}.png" for n in names if (assets / f"{n}.png").is_file())


def cpp_literal(data: bytes) -> str:
    """`data` as C++ string literals, 96 source bytes a line at most."""
    lines, line = [], ""
    for byte in data:
        char = chr(byte)
        if 32 <= byte < 127 and char not in '"\\':
            piece = char
        else:
            piece = f"\\{byte:03o}"
        if len(line) + len(piece) > 96:
            lines.append(f'"{line}"')
            line = ""
        line += piece
    lines.append(f'"{line}"')
    return "\n        ".join(lines)


def asset_pack(files: list) -> bytes:
    entries = ",\n".join(
        f'    {{"{name}",\n        {cpp_literal(data)},\n        {len(data)}}}' for name, data in files)
    return (
        "// Made by stage_assets.py from the asset folder: do not edit.\n"
        '#include "platform/web/PackedAssets.h"\n\n'
        "namespace hf {\n\n"
        f"const PackedFile kPackedFiles[] = {{\n{entries}}};\n"
        f"const size_t kPackedFileCount = {len(files)};\n\n"
        "}  // namespace hf\n").encode()


def write_if_changed(path: pathlib.Path, data: bytes) -> None:
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def main() -> None:
    assets, stage = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    packed = []
    for source in sorted(assets.rglob("*")):
        if not source.is_file():
            continue
        data = source.read_bytes()
        if source.suffix == ".png":
            data = png_header(data, str(source))
        packed.append((source.relative_to(assets).as_posix(), data))
    write_if_changed(stage / "AssetPack.cpp", asset_pack(packed))
    images = scene_images(assets, FIRST_SCENES, FIRST_EXTRA_IMAGES)
    boot = scene_images(assets, FIRST_SCENES[:1])
    write_if_changed(stage / "first-images.js",
                     (f"Module['hexfillFirstImages'] = {json.dumps(images)};\n"
                      f"Module['hexfillBootImages'] = {json.dumps(boot)};\n").encode())
    first = ["hexfill.js", "hexfill.wasm"] + images
    write_if_changed(stage / "first-load.json", (json.dumps(first, indent=1) + "\n").encode())


if __name__ == "__main__":
    main()
