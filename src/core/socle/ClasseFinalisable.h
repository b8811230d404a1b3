#pragma once

#include <vector>

// Base of the classes used only through static members (helpers of paths, files,
// command line, bit sets...). Never instantiated.
class TClasseNonInstanciable {
public:
    TClasseNonInstanciable() = delete;
};

// Base of the process-wide singletons: each is made by its getter on first use, which
// registers the class, and released by FinaliserClasses at program end, last
// registered first. A singleton class provides `static void Finaliser()`, which frees
// what its getter made and empties its static members.
class TClasseFinalisable : public TClasseNonInstanciable {
public:
    using TFinaliseur = void (*)();

    template <class C> static void EnregistrerClasse() { EnregistrerFinaliseur(&C::Finaliser); }
    // Registration appends without looking for duplicates: a class registered twice is
    // finalised twice.
    static void EnregistrerFinaliseur(TFinaliseur AFinaliseur);

    // The release loop, called once at the end of main (never from a static destructor):
    // exceptions of finalisers are swallowed; a finaliser that makes singletons again has
    // them released too, until the list has grown back more than 100 times.
    static void FinaliserClasses();

    static std::size_t NombreClassesEnregistrees();
};
