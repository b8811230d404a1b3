#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/base/RequetesXi.h"
#include "queries/base/RequetesVisuIndividu.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/eleves/RequetesVisuSituation.h"
#include "queries/lieux/RequetesVisuCoordonnees.h"
#include "queries/personnes/RequetesVisuCivilite.h"
#include "queries/structure/RequetesVisuClasse.h"
#include "school/conseils/RelationClasseResponsable.h"
#include "school/familles/Profession.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// The texts of parents and guardians, and the name letters address a household under: one
// parent alone, "M. et Mme" with the family name, or both names joined by "et", by whether the
// other parent of the same pupils lives at the same address and gets that kind of mail.
class TRequetesVisuResponsable : public TRequetesXi, public IRequetesVisuIndividu {
    TAV_INTERFACES(TRequetesVisuResponsable, TRequetesXi, IRequetesVisuIndividu)
    TAV_CLASSE(TRequetesVisuResponsable, TRequetesXi)
public:
    // Letter categories with a rule of their own; the others ask for the pupil's information.
    static constexpr int32_t CategorieInfosGenerales = 17;
    static constexpr int32_t CategorieRencontres = 19;
    static constexpr int32_t CategorieSansCouple = 20;

    TRequetesVisuResponsable(TXiProfession &AProfessions, TXiResponsable &AResponsables,
                             TXiRelationEleveResponsable &AEleves,
                             TXiRelationClasseResponsable &AClasses,
                             TRequetesVisuCivilite &ACivilites,
                             TRequetesVisuCoordonnees &ACoordonnees,
                             TRequetesVisuSituation &ASituations, TRequetesVisuClasse &AVisuClasses,
                             TRequetesVisuEleve &AVisuEleves)
        : FProfessions(AProfessions), FResponsables(AResponsables), FEleves(AEleves),
          FClasses(AClasses), FCivilites(ACivilites), FCoordonnees(ACoordonnees),
          FSituations(ASituations), FVisuClasses(AVisuClasses), FVisuEleves(AVisuEleves) {}

    QString StrNom(uint32_t AResponsable, TypeModeNomEtPrenom AMode) const override;
    QString StrCivilite(uint32_t AResponsable, TypeFormatCivilite AFormat) const override;
    QString StrDateNaissance(uint32_t AResponsable) const;
    QString StrProfession(uint32_t AResponsable) const;
    QString StrSituation(uint32_t AResponsable) const;

    QString StrAdresse1(uint32_t AResponsable) const override;
    QString StrAdresse2(uint32_t AResponsable) const override;
    QString StrAdresse3(uint32_t AResponsable) const override;
    QString StrAdresse4(uint32_t AResponsable) const override;
    QString StrCodePostal(uint32_t AResponsable) const override;
    QString StrVille(uint32_t AResponsable) const override;
    QString StrCodeDepartement(uint32_t AResponsable) const override;
    QString StrCodeProvinceEntreParentheses(uint32_t AResponsable) const override;
    QString StrProvince(uint32_t AResponsable) const override;
    QString StrPays(uint32_t AResponsable) const override;
    QString StrEMail(uint32_t AResponsable) const;
    QString StrIndicatifTelPortable(uint32_t AResponsable) const;
    QString StrTelephoneFixe(uint32_t AResponsable, bool AFormate) const;
    QString StrAutreTelephone(uint32_t AResponsable, bool AFormate) const;
    QString StrTelephonePortableSelonMode(uint32_t AResponsable, int32_t AMode,
                                          const QString &AIndicatifReference) const;
    QString StrTelephoneFixeSelonMode(uint32_t AResponsable, int32_t AMode,
                                      const QString &AIndicatifReference) const;
    QString StrAutreTelephoneSelonMode(uint32_t AResponsable, int32_t AMode,
                                       const QString &AIndicatifReference) const;

    // A's name, then " et " and B's when B is not 0; B's alone when A is 0.
    QString StrNomsDeuxResponsables(uint32_t AResponsable, uint32_t AAutre,
                                    TypeModeNomEtPrenom AMode) const;
    QString StrNomFoyer(uint32_t AResponsable) const;
    QString StrDestinataireCourrier(uint32_t AResponsable, std::span<const uint32_t> AEleves,
                                    int32_t ACategorie, bool ACiviliteSeule,
                                    TypeFormatCivilite AFormat, TypeModeNomEtPrenom AMode) const;
    // The classes where the parent sits as a delegate, a substitute's marked " (S)".
    QString StrClassesDelegue(uint32_t AResponsable) const;
    QString StrClassesDelegueTitulaireEtSuppleant(std::span<const uint32_t> ATitulaire,
                                                  std::span<const uint32_t> ASuppleant) const;
    QString StrDeleguesDeClasse(uint32_t AClasse, bool AUnParLigne) const;
    QString StrModificationsSiecle(uint32_t AResponsable, const QString &ASeparateur) const;
    // "NAME First (class)" per child, sorted, each once.
    QStringList StrElevesAvecClasse(uint32_t AResponsable) const;

private:
    struct TAutreResponsable {
        uint32_t Numero = 0;
        bool InfosEleve = false;
        bool InfosRencontre = false;
    };
    // The other parent of every pupil of AEleves having exactly two; none when they differ.
    TAutreResponsable AutreResponsable(uint32_t AResponsable,
                                       std::span<const uint32_t> AEleves) const;
    uint32_t Coordonnees(uint32_t AResponsable) const;

    TXiProfession &FProfessions;
    TXiResponsable &FResponsables;
    TXiRelationEleveResponsable &FEleves;
    TXiRelationClasseResponsable &FClasses;
    TRequetesVisuCivilite &FCivilites;
    TRequetesVisuCoordonnees &FCoordonnees;
    TRequetesVisuSituation &FSituations;
    TRequetesVisuClasse &FVisuClasses;
    TRequetesVisuEleve &FVisuEleves;
};
