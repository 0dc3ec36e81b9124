// placeholder until the volume computations land
