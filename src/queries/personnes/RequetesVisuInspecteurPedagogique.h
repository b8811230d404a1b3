#pragma once

#include "core/conteneurs/ListeChainesObjets.h"
#include "queries/base/RequetesVisuIndividu.h"
#include "queries/lieux/RequetesVisuCoordonnees.h"
#include "queries/personnes/RequetesVisuCivilite.h"
#include "school/personnels/InspecteurPedagogique.h"

#include <QString>

#include <cstdint>

// The texts of the pedagogical inspectors who visit teachers.
class TRequetesVisuInspecteurPedagogique : public TRequetesXi, public IRequetesVisuIndividu {
    TAV_INTERFACES(TRequetesVisuInspecteurPedagogique, TRequetesXi, IRequetesVisuIndividu)
    TAV_CLASSE(TRequetesVisuInspecteurPedagogique, TRequetesXi)
public:
    TRequetesVisuInspecteurPedagogique(TXiInspecteurPedagogique &AInspecteurs,
                                       TRequetesVisuCivilite &ACivilites,
                                       TRequetesVisuCoordonnees &ACoordonnees)
        : FInspecteurs(AInspecteurs), FCivilites(ACivilites), FCoordonnees(ACoordonnees) {}

    QString StrNom(const TypeInspecteurPedagogique &AInspecteur, TypeModeNomEtPrenom AMode) const;
    QString StrNom(uint32_t AInspecteur, TypeModeNomEtPrenom AMode) const override;
    QString StrCivilite(const TypeInspecteurPedagogique &AInspecteur,
                        TypeFormatCivilite AFormat) const;
    QString StrCivilite(uint32_t AInspecteur, TypeFormatCivilite AFormat) const override;
    QString StrEMail(uint32_t AInspecteur) const;
    QString StrAdresse1(uint32_t AInspecteur) const override;
    QString StrAdresse2(uint32_t AInspecteur) const override;
    QString StrAdresse3(uint32_t AInspecteur) const override;
    QString StrAdresse4(uint32_t AInspecteur) const override;
    QString StrCodePostal(uint32_t AInspecteur) const override;
    QString StrVille(uint32_t AInspecteur) const override;
    QString StrCodeDepartement(uint32_t AInspecteur) const override;
    QString StrCodeProvinceEntreParentheses(uint32_t AInspecteur) const override;
    QString StrProvince(uint32_t AInspecteur) const override;
    QString StrPays(uint32_t AInspecteur) const override;

    // Adds one line an inspector, by name then first name, in MNP_Civ_Nom_Prenom with the
    // inspector's number as its object; the list is not emptied first.
    void RemplirListe(TListeChainesObjets &AListe) const;

private:
    uint32_t Coordonnees(uint32_t AInspecteur) const;

    TXiInspecteurPedagogique &FInspecteurs;
    TRequetesVisuCivilite &FCivilites;
    TRequetesVisuCoordonnees &FCoordonnees;
};
