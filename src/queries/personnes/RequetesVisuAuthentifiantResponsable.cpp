#include "queries/personnes/RequetesVisuAuthentifiantResponsable.h"

#include "school/requetes/RequetesAuthentifiant.h"

QString TRequetesVisuAuthentifiantResponsable::StrLogin(uint32_t AResponsable,
                                                        bool AVisible) const {
    TypeAuthentifiant a;
    FAuthentifiantsResponsables.LireAuthentifiantDizudo(a, AResponsable);
    return StrLogin(a, AVisible);
}

QString TRequetesVisuAuthentifiantResponsable::StrMotDePasse(uint32_t AResponsable,
                                                             bool ARespecterMasque) const {
    TypeAuthentifiant a;
    FAuthentifiantsResponsables.LireAuthentifiantDizudo(a, AResponsable);
    return StrMotDePasse(a, ARespecterMasque);
}

bool TRequetesVisuAuthentifiantResponsable::EstMotDePasseMasque(uint32_t AResponsable) const {
    TypeAuthentifiant a;
    FAuthentifiantsResponsables.LireAuthentifiantDizudo(a, AResponsable);
    return a.MasquerMDP;
}

QString TRequetesVisuAuthentifiantResponsable::StrLoginENT(uint32_t AResponsable,
                                                           bool AVisible) const {
    TypeAuthentifiant a;
    FAuthentifiantsResponsables.LireAuthentifiantENT(a, AResponsable);
    return StrLogin(a, AVisible);
}

QString TRequetesVisuAuthentifiantResponsable::StrLoginCAS(uint32_t AResponsable) const {
    TypeAuthentifiant a;
    FAuthentifiantsResponsables.LireAuthentifiantCAS(a, AResponsable);
    return StrLogin(a, true);
}
