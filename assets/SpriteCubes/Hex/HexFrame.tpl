# A board cell; the play controller sets its look.
object HexFrame
  sprite path=SpriteCubes/Hex/cube_back
