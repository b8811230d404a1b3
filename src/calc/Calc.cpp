#include "calc/Calc.h"

#include "calc/grille/ProprietesGrille.h"
#include "core/socle/CouchesDemarrees.h"

void InitialiserCalc() {
    // The program-wide grid display properties, freed with the singletons.
    TPropAffVuzGrille::Initialiser();
    DeclarerCoucheDemarree(QStringLiteral("calc"));
}
