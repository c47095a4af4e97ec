# A piece cell; its collider is what a touch must hit to pick the piece. It is
# the image's rectangle, which holds the whole drawn hexagon; where the
# rectangles of neighbours overlap, the ray cast gives the nearer cell centre.
object cube_0
  sprite path=SpriteCubes/Hex/cube_1
  collider size=2.34,2.7,0.2
