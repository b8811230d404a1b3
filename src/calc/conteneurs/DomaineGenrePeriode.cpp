/*
 * Finds the weeks of a frequency by asking the year's parameters held by the base, with QZ1 for A,
 * QZ2 for B and H for both.
 */
#include "calc/conteneurs/DomaineGenrePeriode.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAnnee.h"

TypeDomaine DomaineDeGenrePeriode(TBaseViVur &ABase, TypeGenrePeriode AGenre) {
    switch (AGenre) {
    case TypeGenrePeriode::SemaineA:
        return ABase.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    case TypeGenrePeriode::SemaineB:
        return ABase.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    case TypeGenrePeriode::SemaineAB:
        return ABase.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H);
    case TypeGenrePeriode::SemaineQ: break;
    }
    // SemaineQ lands here, and so would a value outside the enumerators.
    return TypeDomaine();
}
