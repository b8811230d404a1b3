#include "queries/personnes/RequetesVisuAuthentifiantResponsable.h"

#include "school/requetes/RequetesAuthentifiant.h"

TypeAuthentifiant
TRequetesVisuAuthentifiantResponsable::Authentifiant(uint32_t AResponsable,
                                                     TypeGenreAuthentifiant AGenre) const {
    TypeAuthentifiant a;
    FAuthentifiantsResponsables.LireAuthentifiant(a, AResponsable, AGenre);
    return a;
}

QString TRequetesVisuAuthentifiantResponsable::StrLogin(uint32_t AResponsable,
                                                        bool AVisible) const {
    return StrLogin(Authentifiant(AResponsable, GAut_Dizudo), AVisible);
}

QString TRequetesVisuAuthentifiantResponsable::StrMotDePasse(uint32_t AResponsable,
                                                             bool ARespecterMasque) const {
    return StrMotDePasse(Authentifiant(AResponsable, GAut_Dizudo), ARespecterMasque);
}

bool TRequetesVisuAuthentifiantResponsable::EstMotDePasseMasque(uint32_t AResponsable) const {
    return Authentifiant(AResponsable, GAut_Dizudo).MasquerMDP;
}

QString TRequetesVisuAuthentifiantResponsable::StrLoginENT(uint32_t AResponsable,
                                                           bool AVisible) const {
    return StrLogin(Authentifiant(AResponsable, GAut_ENT), AVisible);
}

QString TRequetesVisuAuthentifiantResponsable::StrLoginCAS(uint32_t AResponsable) const {
    return StrLogin(Authentifiant(AResponsable, GAut_CAS), true);
}
