#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/cahierdetextes/GenreProprietaireChapitreEltPgm.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TParametresNotation;
class TRequetesBulletin;
class TRequetesCahierDeTexte;
class TRequetesCours;
class TRequetesEleve;
class TRequetesMatiere;
class TRequetesServiceNotation;
class TXiBulletin;
class TXiCahierDeTexte;
class TXiChapitreEltPgm;
class TXiClasse;
class TXiCours;
class TXiElementProgramme;
class TXiEltPgmTravailleBulletin;
class TXiEltPgmTravailleCDT;
class TXiGroupe;
class TXiMatiere;
class TXiMetaMatiere;
class TXiPalier;
class TXiPartieDeClasse;
class TXiPeriodeNotation;
class TXiPersonnel;
class TXiProfesseur;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;
class TXiRelationPeriodeNotationClasse;
class TXiService;

// What the programme-element services ask before showing, changing or deleting a programme
// element or chapter: which elements a service marked worked on a report card, whether an
// element is worked at all, and whether its owner may treat it as his own.
//
// The ownership checks answer a use code (one byte), the first that applies in this order:
//   5  the chapter or element belongs to the ministry;
//   6  it belongs to the November 2016 suggestions;
//   3  the chapter does not belong to the given owner;
//   4  the element does not belong to the given owner;
//   0  the element is on the report card of a co-taught service, or of a service whose
//      teacher is not its owner;
//   1  it is marked in the homework book of a course one of whose teachers is not its owner;
//   2  only its owner uses it: the check passes.
// The two national owners come first so that an element of theirs is refused whatever owner
// is asked about.
//
// Reads only; an absent row answers false, 2 (unused) or an empty set. Everything the
// constructor takes is kept, the later programme-element operations reading the rest.
class TRequetesElementsProgramme : public TRequetesViVUR {
    TAV_CLASSE(TRequetesElementsProgramme, TRequetesViVUR)
public:
    TRequetesElementsProgramme(
        TParametresNotation &ANotation, TXiBulletin &ABulletins, TXiCahierDeTexte &ACahiersDeTexte,
        TXiChapitreEltPgm &AChapitres, TXiClasse &AClasses, TXiCours &ACours,
        TXiElementProgramme &AElements, TXiEltPgmTravailleBulletin &AMarquesBulletin,
        TXiEltPgmTravailleCDT &AMarquesCDT, TXiGroupe &AGroupes, TXiMatiere &AMatieres,
        TXiMetaMatiere &AMetaMatieres, TXiPalier &APaliers, TXiPartieDeClasse &AParties,
        TXiPeriodeNotation &APeriodes, TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
        TXiRelationCoursRessource &ARelationsCours, TXiRelationGroupeComposante &ACompositions,
        TXiRelationPeriodeNotationClasse &APeriodesClasses, TXiService &AServices,
        TRequetesBulletin &ARequetesBulletin, TRequetesCahierDeTexte &ARequetesCahierDeTexte,
        TRequetesCours &ARequetesCours, TRequetesMatiere &ARequetesMatiere,
        TRequetesServiceNotation &ARequetesServiceNotation, TRequetesEleve &ARequetesEleve);

    // One of the element's report-card marks is for a period in which its service is graded.
    bool EstTravailleSurPeriodeNotee(uint32_t AElement) const;
    bool ChapitreAElementPartage(uint32_t AChapitre) const;
    // 0 marked on a report card, else 1 marked in the homework book, else 2.
    uint8_t EtatTravailElement(uint32_t AElement) const;
    // The state of the chapter's first element (in the chapter key's order) that is worked;
    // 2 when none is.
    uint8_t EtatTravailChapitre(uint32_t AChapitre) const;

    // True only when the code is 2.
    bool ElementReserveAuProprietaire(uint32_t AElement, uint32_t AProprietaire,
                                      TypeGenreProprietaireChapitreEltPgm AGenre,
                                      uint8_t &ACode) const;
    // The chapter's owner, then every element's; on success the code is the last element's
    // (2 for a chapter without elements).
    bool ChapitreReserveAuProprietaire(uint32_t AChapitre, uint32_t AProprietaire,
                                       TypeGenreProprietaireChapitreEltPgm AGenre,
                                       uint8_t &ACode) const;

    // The elements marked on the report card of the period by the service and by the
    // services attached to it (with a pupil, only those whose group he follows during the
    // period); a class share of a group stands for the group's own service.
    TypeEnsembleCardinal ElementsTravaillesBulletin(uint32_t AService, uint32_t APeriode,
                                                    uint32_t AEleve) const;
    int32_t NbMaxElementsTravaillesBulletin() const;

private:
    // The use code of an element its owner holds: 0, 1 or 2.
    uint8_t CodeUtilisation(uint32_t AElement) const;

    TParametresNotation &FNotation;
    TXiBulletin &FBulletins;
    TXiCahierDeTexte &FCahiersDeTexte;
    TXiChapitreEltPgm &FChapitres;
    TXiClasse &FClasses;
    TXiCours &FCours;
    TXiElementProgramme &FElements;
    TXiEltPgmTravailleBulletin &FMarquesBulletin;
    TXiEltPgmTravailleCDT &FMarquesCDT;
    TXiGroupe &FGroupes;
    TXiMatiere &FMatieres;
    TXiMetaMatiere &FMetaMatieres;
    TXiPalier &FPaliers;
    TXiPartieDeClasse &FParties;
    TXiPeriodeNotation &FPeriodes;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiRelationCoursRessource &FRelationsCours;
    TXiRelationGroupeComposante &FCompositions;
    TXiRelationPeriodeNotationClasse &FPeriodesClasses;
    TXiService &FServices;
    TRequetesBulletin &FRequetesBulletin;
    TRequetesCahierDeTexte &FRequetesCahierDeTexte;
    TRequetesCours &FRequetesCours;
    TRequetesMatiere &FRequetesMatiere;
    TRequetesServiceNotation &FRequetesServiceNotation;
    TRequetesEleve &FRequetesEleve;
};
