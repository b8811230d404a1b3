#include "queries/personnes/RequetesVisuInspecteurPedagogique.h"

#include "school/types/FormatageNomPrenomIndividu.h"

QString TRequetesVisuInspecteurPedagogique::StrNom(const TypeInspecteurPedagogique &AInspecteur,
                                                   TypeModeNomEtPrenom AMode) const {
    return NomPrenomSelonMode(AInspecteur.Nom, {AInspecteur.Prenom},
                              FCivilites.StrCivilite(AInspecteur.NumeroCivilite), AMode);
}

QString TRequetesVisuInspecteurPedagogique::StrNom(uint32_t AInspecteur,
                                                   TypeModeNomEtPrenom AMode) const {
    const TypeInspecteurPedagogique *i = FInspecteurs.Get(AInspecteur);
    return i ? StrNom(*i, AMode) : QString();
}

QString
TRequetesVisuInspecteurPedagogique::StrCivilite(const TypeInspecteurPedagogique &AInspecteur,
                                                TypeFormatCivilite AFormat) const {
    return FCivilites.StrCiviliteSelonFormat(AInspecteur.NumeroCivilite, AFormat);
}

QString TRequetesVisuInspecteurPedagogique::StrCivilite(uint32_t AInspecteur,
                                                        TypeFormatCivilite AFormat) const {
    const TypeInspecteurPedagogique *i = FInspecteurs.Get(AInspecteur);
    return i ? StrCivilite(*i, AFormat) : QString();
}

uint32_t TRequetesVisuInspecteurPedagogique::Coordonnees(uint32_t AInspecteur) const {
    const TypeInspecteurPedagogique *i = FInspecteurs.Get(AInspecteur);
    return i ? i->NumeroCoordonnees : 0;
}

QString TRequetesVisuInspecteurPedagogique::StrEMail(uint32_t AInspecteur) const {
    return FCoordonnees.StrEMail(Coordonnees(AInspecteur));
}
QString TRequetesVisuInspecteurPedagogique::StrAdresse1(uint32_t AInspecteur) const {
    return FCoordonnees.StrAdresse1(Coordonnees(AInspecteur));
}
QString TRequetesVisuInspecteurPedagogique::StrAdresse2(uint32_t AInspecteur) const {
    return FCoordonnees.StrAdresse2(Coordonnees(AInspecteur));
}
QString TRequetesVisuInspecteurPedagogique::StrAdresse3(uint32_t AInspecteur) const {
    return FCoordonnees.StrAdresse3(Coordonnees(AInspecteur));
}
QString TRequetesVisuInspecteurPedagogique::StrAdresse4(uint32_t AInspecteur) const {
    return FCoordonnees.StrAdresse4(Coordonnees(AInspecteur));
}
QString TRequetesVisuInspecteurPedagogique::StrCodePostal(uint32_t AInspecteur) const {
    return FCoordonnees.StrCodePostal(Coordonnees(AInspecteur));
}
QString TRequetesVisuInspecteurPedagogique::StrVille(uint32_t AInspecteur) const {
    return FCoordonnees.StrVille(Coordonnees(AInspecteur));
}
QString TRequetesVisuInspecteurPedagogique::StrCodeDepartement(uint32_t AInspecteur) const {
    return FCoordonnees.StrCodeDepartement(Coordonnees(AInspecteur));
}
QString
TRequetesVisuInspecteurPedagogique::StrCodeProvinceEntreParentheses(uint32_t AInspecteur) const {
    return FCoordonnees.StrCodeProvinceEntreParentheses(Coordonnees(AInspecteur));
}
QString TRequetesVisuInspecteurPedagogique::StrProvince(uint32_t AInspecteur) const {
    return FCoordonnees.StrProvince(Coordonnees(AInspecteur));
}
QString TRequetesVisuInspecteurPedagogique::StrPays(uint32_t AInspecteur) const {
    return FCoordonnees.StrPays(Coordonnees(AInspecteur));
}

void TRequetesVisuInspecteurPedagogique::RemplirListe(TListeChainesObjets &AListe) const {
    for (uint32_t n : FInspecteurs.InspecteursParNom())
        AListe.AddObject(StrNom(n, MNP_Civ_Nom_Prenom), intptr_t(n));
}
