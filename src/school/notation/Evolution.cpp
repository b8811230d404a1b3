/*
 * Turns a one-character trend mark into its enumeration value, falling back to Vide for
 * unrecognised text.
 */
#include "school/notation/Evolution.h"

using namespace Qt::StringLiterals;

TypeEvolution ChaineVersEvolution(const QString &AChaine) {
    if (AChaine == u"+"_s) return TypeEvolution::Hausse;
    if (AChaine == u"="_s) return TypeEvolution::sTable;
    if (AChaine == u"-"_s) return TypeEvolution::Baisse;
    return TypeEvolution::Vide;
}
