// The library exists to carry the built user manual as a resource.
