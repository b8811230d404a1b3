#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "queries/base/RequetesVisuIndividu.h"
#include "queries/lieux/RequetesVisuCoordonnees.h"
#include "queries/lieux/RequetesVisuJour.h"
#include "queries/personnes/RequetesVisuCivilite.h"
#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/cours/JourDeCycle.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/Personnel.h"

#include <QString>

#include <cstdint>
#include <span>

// The half-board days of a staff member or teacher: "Aucun", "Tous", or the days (ADetail)
// or their count over the days concerned; AUniforme is false for a part of them.
QString StrJoursDemiPensionDeRessource(TRequetesContraintes &AContraintes,
                                       TParametresGrille &AGrille, TXiJourDeCycle &AJoursDeCycle,
                                       TRequetesVisuJour &AJours, TypeGenreRessource AGenre,
                                       uint32_t ANumero, bool &AUniforme, bool ADetail);

// The texts of the school's non-teaching staff. A member linked to a users-base account is
// always named after the account's copy.
class TRequetesVisuPersonnel : public TRequetesXi, public IRequetesVisuIndividu {
    TAV_INTERFACES(TRequetesVisuPersonnel, TRequetesXi, IRequetesVisuIndividu)
    TAV_CLASSE(TRequetesVisuPersonnel, TRequetesXi)
public:
    // The classes, levels, staff-resource links and group copies are not read here.
    TRequetesVisuPersonnel(TParametresGrille &AGrille, TXiAutorisationPersonnel &AAutorisations,
                           TXiClasse &, TXiFonctionPersonnel &AFonctions, TXiNiveau &,
                           TXiPersonnel &APersonnels, TXiRelationPersonnelRessource &,
                           TRequetesVisuCivilite &ACivilites,
                           TRequetesVisuCoordonnees &ACoordonnees,
                           TXiCopieUtilisateur &ACopiesUtilisateurs, TXiCopieGroupeUtilisateur &,
                           TXiJourDeCycle &AJoursDeCycle, TRequetesContraintes &AContraintes,
                           TRequetesVisuJour &AJours)
        : FGrille(AGrille), FAutorisations(AAutorisations), FFonctions(AFonctions),
          FPersonnels(APersonnels), FCivilites(ACivilites), FCoordonnees(ACoordonnees),
          FCopiesUtilisateurs(ACopiesUtilisateurs), FJoursDeCycle(AJoursDeCycle),
          FContraintes(AContraintes), FJours(AJours) {}

    QString StrNom(const TypePersonnel &APersonnel, TypeModeNomEtPrenom AMode) const;
    QString StrNom(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const override;
    QString StrNomDefaut(uint32_t APersonnel) const { return StrNom(APersonnel, MNP_Nom); }
    QString StrPrenom(uint32_t APersonnel) const { return StrNom(APersonnel, MNP_1er_Prenom); }
    // The name, then " (function)" whenever the member has a function number, even one that
    // names no row (" ()").
    QString StrNomEtFonction(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const;
    // In the given order; missing members are skipped without a double separator.
    QString StrNomsEtPrenoms(std::span<const uint32_t> APersonnels, TypeModeNomEtPrenom AMode,
                             const QString &ASeparateur) const;
    QString StrCivilite(uint32_t APersonnel, TypeFormatCivilite AFormat) const override;
    QString StrFonction(uint32_t APersonnel) const;
    QString StrProfil(uint32_t APersonnel) const;

    QString StrAdresse1(uint32_t APersonnel) const override;
    QString StrAdresse2(uint32_t APersonnel) const override;
    QString StrAdresse3(uint32_t APersonnel) const override;
    QString StrAdresse4(uint32_t APersonnel) const override;
    QString StrCodePostal(uint32_t APersonnel) const override;
    QString StrVille(uint32_t APersonnel) const override;
    QString StrCodeDepartement(uint32_t APersonnel) const override;
    QString StrCodeProvinceEntreParentheses(uint32_t APersonnel) const override;
    QString StrProvince(uint32_t APersonnel) const override;
    QString StrPays(uint32_t APersonnel) const override;
    QString StrTelephoneFixeSelonMode(uint32_t APersonnel, int32_t AMode,
                                      const QString &AIndicatifReference) const;
    QString StrTelephonePortableSelonMode(uint32_t APersonnel, int32_t AMode,
                                          const QString &AIndicatifReference) const;
    QString StrIndicatifTelPortable(uint32_t APersonnel) const;
    QString StrEMail(uint32_t APersonnel) const;

    // "Aucun" without a half-board day, "Tous" with every half-board day of the cycle (both
    // leave AUniforme true); otherwise AUniforme false and the days' names with ADetail, else
    // "count/total". A missing member has no day.
    QString StrJoursDemiPension(uint32_t APersonnel, bool &AUniforme, bool ADetail) const;

private:
    uint32_t Coordonnees(uint32_t APersonnel) const;

    TParametresGrille &FGrille;
    TXiAutorisationPersonnel &FAutorisations;
    TXiFonctionPersonnel &FFonctions;
    TXiPersonnel &FPersonnels;
    TRequetesVisuCivilite &FCivilites;
    TRequetesVisuCoordonnees &FCoordonnees;
    TXiCopieUtilisateur &FCopiesUtilisateurs;
    TXiJourDeCycle &FJoursDeCycle;
    TRequetesContraintes &FContraintes;
    TRequetesVisuJour &FJours;
};
