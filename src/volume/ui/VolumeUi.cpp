// placeholder until the volume windows land
