# A piece cell; its collider is what a touch must hit to pick the piece.
object cube_0
  sprite path=SpriteCubes/Hex/cube_1
  collider size=2.2,2.5,0.2
