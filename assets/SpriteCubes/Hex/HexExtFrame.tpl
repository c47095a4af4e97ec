# A cell of a piece's outline in the tray.
object HexExtFrame
  sprite path=SpriteCubes/Hex/cube_ext
