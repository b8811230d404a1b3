#pragma once

#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/structure/RequetesVisuMEF.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/classes/Classe.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/eleves/Diplome.h"
#include "school/enseignements/RelationClasseMEF.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/RelationClassePP.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesClasse.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>
#include <span>

// The texts of the classes of the current year. The wish texts read the empty wishes of a
// missing class ("0-0", "*" halves) rather than "".
class TRequetesVisuClasse : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuClasse, TRequetesViVUR)
public:
    // Only the classes, slot labels, class-MEF and principal-teacher links, grid, wishes and
    // teacher texts are read.
    TRequetesVisuClasse(TXiClasse &AClasses, TXiClasseHistorique &, TXiLibelleHoraire &,
                        TXiMEF &AMEFs, TXiNiveau &, TXiFiliere &, TXiMaquetteReleve &,
                        TXiRelationClasseMEF &AClassesMEF, TXiRelationClassePP &APP,
                        TXiRelationPeriodeNotationClasse &, TXiBulletin &, TXiDiplome &,
                        TParametresGrille &, TRequetesContraintes &AContraintes,
                        TRequetesConseils &, TRequetesVisuProfesseur &AProfesseurs,
                        TRequetesClasse &, TRequetesVisuMEF &)
        : FClasses(AClasses), FMEFs(AMEFs), FClassesMEF(AClassesMEF), FPP(APP),
          FContraintes(AContraintes), FProfesseurs(AProfesseurs) {}

    QString StrNom(const TypeClasse &AClasse) const { return AClasse.Nom; }
    QString StrNom(uint32_t AClasse) const;
    // In the given order, empty names kept.
    QString StrNoms(std::span<const uint32_t> AClasses, const QString &ASeparateur) const;
    QString StrInfos(uint32_t AClasse) const;
    // "Indéterminée" for a missing class.
    QString StrGenreNotation(uint32_t AClasse) const;
    // In name, first-name order.
    QString StrProfesseursPrincipaux(uint32_t AClasse, TypeModeNomEtPrenom AMode,
                                     const QString &ASeparateur) const;
    QString StrProfesseursPrincipauxDeClasses(std::span<const uint32_t> AClasses,
                                              TypeModeNomEtPrenom AMode,
                                              const QString &ASeparateur) const;
    // In the links' order, empty labels keeping their separator.
    QString StrLibellesLongsMEF(uint32_t AClasse) const;
    QString StrMaxHeures(uint32_t AClasse) const;
    QString StrMaxDemiJournees(uint32_t AClasse) const;
    QString StrJoursEcourtes(uint32_t AClasse) const;
    QString StrDureePlaces(uint32_t APlaces) const { return FProfesseurs.StrDureePlaces(APlaces); }

private:
    TXiClasse &FClasses;
    TXiMEF &FMEFs;
    TXiRelationClasseMEF &FClassesMEF;
    TXiRelationClassePP &FPP;
    TRequetesContraintes &FContraintes;
    TRequetesVisuProfesseur &FProfesseurs;
};
