/*
 * Groups 29 references, to TXi objects and to other query objects, behind one query class, so code
 * that receives a TRequetesVisuLSU can reach them all from it. The constructor binds each
 * reference once and each accessor hands back its own member, with no lookup, copy or computation
 * in between. The class owns none of these objects: whoever builds it must keep them alive for as
 * long as the accessors' results are used.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

// Forward declarations are enough because the types below are only bound, stored and returned by
// reference. Code that calls a member on an accessor's result must include the full header of that
// type itself.
class TRequetesAppreciation;
class TRequetesConseils;
class TRequetesDevoir;
class TRequetesElementsProgramme;
class TRequetesServiceNotation;
class TRequetesVisuProfesseur;
class TXiAppreciation;
class TXiClasse;
class TXiEleve;
class TXiEltPgmTravailleBulletin;
class TXiEtablissementBase;
class TXiInfosBrevetEleve;
class TXiMEF;
class TXiMatiere;
class TXiMatiereGEP;
class TXiNiveauMaitriseEleveService;
class TXiPeriodeNotation;
class TXiPilierDeCompetence;
class TXiProfesseur;
class TXiRelationClassePP;
class TXiRelationEleveClasseRattachement;
class TXiRelationElevePilierDeCompetence;
class TXiRelationMatiereMEF;
class TXiRelationMatiereMEFGEP;
class TXiRelationMatiereMatiereGEP;
class TXiRelationPeriodeNotationClasse;
class TXiRelationProfesseurProfesseurGEP;
class TXiService;
class TXiSurMatiere;

// The national digital report book's inputs, held as the school report book's are; no
// operation of its own.
class TRequetesVisuLSU : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuLSU, TRequetesViVUR)
public:
    // Parameters, initialisers and members follow one same order, which makes a long list
    // checkable line against line. No two parameters share a type, so two swapped arguments do not
    // pass unnoticed as two numbers would. The initialisers only bind references: nothing is read
    // from the arguments here, and null cannot be passed for an input that is not available.
    TRequetesVisuLSU(
        TXiEleve &AXiEleve, TXiClasse &AXiClasse, TXiService &AXiService, TXiMatiere &AXiMatiere,
        TXiRelationMatiereMatiereGEP &AXiRelationMatiereMatiereGEP, TXiProfesseur &AXiProfesseur,
        TXiRelationProfesseurProfesseurGEP &AXiRelationProfesseurProfesseurGEP,
        TRequetesServiceNotation &ARequetesServiceNotation, TXiPeriodeNotation &AXiPeriodeNotation,
        TXiEltPgmTravailleBulletin &AXiEltPgmTravailleBulletin,
        TXiEtablissementBase &AXiEtablissementBase, TXiAppreciation &AXiAppreciation,
        TRequetesConseils &ARequetesConseils,
        TXiRelationPeriodeNotationClasse &AXiRelationPeriodeNotationClasse,
        TRequetesVisuProfesseur &ARequetesVisuProfesseur, TXiMatiereGEP &AXiMatiereGEP,
        TXiMEF &AXiMEF, TXiRelationMatiereMEFGEP &AXiRelationMatiereMEFGEP,
        TXiRelationMatiereMEF &AXiRelationMatiereMEF,
        TXiNiveauMaitriseEleveService &AXiNiveauMaitriseEleveService,
        TRequetesElementsProgramme &ARequetesElementsProgramme,
        TRequetesAppreciation &ARequetesAppreciation,
        TXiRelationEleveClasseRattachement &AXiRelationEleveClasseRattachement,
        TRequetesDevoir &ARequetesDevoir, TXiSurMatiere &AXiSurMatiere,
        TXiInfosBrevetEleve &AXiInfosBrevetEleve,
        TXiRelationElevePilierDeCompetence &AXiRelationElevePilierDeCompetence,
        TXiPilierDeCompetence &AXiPilierDeCompetence, TXiRelationClassePP &AXiRelationClassePP)
        : FXiEleve(AXiEleve), FXiClasse(AXiClasse), FXiService(AXiService), FXiMatiere(AXiMatiere),
          FXiRelationMatiereMatiereGEP(AXiRelationMatiereMatiereGEP), FXiProfesseur(AXiProfesseur),
          FXiRelationProfesseurProfesseurGEP(AXiRelationProfesseurProfesseurGEP),
          FRequetesServiceNotation(ARequetesServiceNotation),
          FXiPeriodeNotation(AXiPeriodeNotation),
          FXiEltPgmTravailleBulletin(AXiEltPgmTravailleBulletin),
          FXiEtablissementBase(AXiEtablissementBase), FXiAppreciation(AXiAppreciation),
          FRequetesConseils(ARequetesConseils),
          FXiRelationPeriodeNotationClasse(AXiRelationPeriodeNotationClasse),
          FRequetesVisuProfesseur(ARequetesVisuProfesseur), FXiMatiereGEP(AXiMatiereGEP),
          FXiMEF(AXiMEF), FXiRelationMatiereMEFGEP(AXiRelationMatiereMEFGEP),
          FXiRelationMatiereMEF(AXiRelationMatiereMEF),
          FXiNiveauMaitriseEleveService(AXiNiveauMaitriseEleveService),
          FRequetesElementsProgramme(ARequetesElementsProgramme),
          FRequetesAppreciation(ARequetesAppreciation),
          FXiRelationEleveClasseRattachement(AXiRelationEleveClasseRattachement),
          FRequetesDevoir(ARequetesDevoir), FXiSurMatiere(AXiSurMatiere),
          FXiInfosBrevetEleve(AXiInfosBrevetEleve),
          FXiRelationElevePilierDeCompetence(AXiRelationElevePilierDeCompetence),
          FXiPilierDeCompetence(AXiPilierDeCompetence), FXiRelationClassePP(AXiRelationClassePP) {}

    // Const on the accessors protects only this object's own bindings. The result is a non-const
    // reference, so even a const TRequetesVisuLSU lets its caller modify what it points to.
    TXiEleve &XiEleve() const { return FXiEleve; }
    TXiClasse &XiClasse() const { return FXiClasse; }
    TXiService &XiService() const { return FXiService; }
    TXiMatiere &XiMatiere() const { return FXiMatiere; }
    // Returns the very object given to the constructor, at every call. The reference may therefore
    // be kept after this TRequetesVisuLSU is destroyed, provided the object itself is still alive.
    TXiRelationMatiereMatiereGEP &XiRelationMatiereMatiereGEP() const {
        return FXiRelationMatiereMatiereGEP;
    }
    TXiProfesseur &XiProfesseur() const { return FXiProfesseur; }
    TXiRelationProfesseurProfesseurGEP &XiRelationProfesseurProfesseurGEP() const {
        return FXiRelationProfesseurProfesseurGEP;
    }
    // One of the six inputs that are themselves query objects; the other 23 are TXi types. It is
    // handed out whole, so callers use its operations directly instead of through forwarding
    // methods here.
    TRequetesServiceNotation &RequetesServiceNotation() const { return FRequetesServiceNotation; }
    TXiPeriodeNotation &XiPeriodeNotation() const { return FXiPeriodeNotation; }
    TXiEltPgmTravailleBulletin &XiEltPgmTravailleBulletin() const {
        return FXiEltPgmTravailleBulletin;
    }
    TXiEtablissementBase &XiEtablissementBase() const { return FXiEtablissementBase; }
    TXiAppreciation &XiAppreciation() const { return FXiAppreciation; }
    TRequetesConseils &RequetesConseils() const { return FRequetesConseils; }
    TXiRelationPeriodeNotationClasse &XiRelationPeriodeNotationClasse() const {
        return FXiRelationPeriodeNotationClasse;
    }
    // TRequetesVisuLivretScolaire has an accessor of the same name and return type, but each class
    // keeps its own reference. Both reach the same object only if both constructors were given the
    // same one.
    TRequetesVisuProfesseur &RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }
    TXiMatiereGEP &XiMatiereGEP() const { return FXiMatiereGEP; }
    TXiMEF &XiMEF() const { return FXiMEF; }
    // Differs from the next accessor only by the GEP suffix, yet the two return different classes.
    // Spelling out the type at the call site, rather than auto, lets the compiler notice a mix-up.
    TXiRelationMatiereMEFGEP &XiRelationMatiereMEFGEP() const { return FXiRelationMatiereMEFGEP; }
    TXiRelationMatiereMEF &XiRelationMatiereMEF() const { return FXiRelationMatiereMEF; }
    TXiNiveauMaitriseEleveService &XiNiveauMaitriseEleveService() const {
        return FXiNiveauMaitriseEleveService;
    }
    TRequetesElementsProgramme &RequetesElementsProgramme() const {
        return FRequetesElementsProgramme;
    }
    TRequetesAppreciation &RequetesAppreciation() const { return FRequetesAppreciation; }
    TXiRelationEleveClasseRattachement &XiRelationEleveClasseRattachement() const {
        return FXiRelationEleveClasseRattachement;
    }
    TRequetesDevoir &RequetesDevoir() const { return FRequetesDevoir; }
    TXiSurMatiere &XiSurMatiere() const { return FXiSurMatiere; }
    TXiInfosBrevetEleve &XiInfosBrevetEleve() const { return FXiInfosBrevetEleve; }
    TXiRelationElevePilierDeCompetence &XiRelationElevePilierDeCompetence() const {
        return FXiRelationElevePilierDeCompetence;
    }
    TXiPilierDeCompetence &XiPilierDeCompetence() const { return FXiPilierDeCompetence; }
    TXiRelationClassePP &XiRelationClassePP() const { return FXiRelationClassePP; }

private:
    // References cannot be rebound, so the inputs stay fixed for the object's whole life and the
    // class has no usable implicit assignment. Members are initialised in the order of declaration
    // below, whatever the order of the initialiser list, so keep the two lists aligned.
    TXiEleve &FXiEleve;
    TXiClasse &FXiClasse;
    TXiService &FXiService;
    TXiMatiere &FXiMatiere;
    TXiRelationMatiereMatiereGEP &FXiRelationMatiereMatiereGEP;
    TXiProfesseur &FXiProfesseur;
    TXiRelationProfesseurProfesseurGEP &FXiRelationProfesseurProfesseurGEP;
    TRequetesServiceNotation &FRequetesServiceNotation;
    TXiPeriodeNotation &FXiPeriodeNotation;
    TXiEltPgmTravailleBulletin &FXiEltPgmTravailleBulletin;
    TXiEtablissementBase &FXiEtablissementBase;
    TXiAppreciation &FXiAppreciation;
    TRequetesConseils &FRequetesConseils;
    TXiRelationPeriodeNotationClasse &FXiRelationPeriodeNotationClasse;
    TRequetesVisuProfesseur &FRequetesVisuProfesseur;
    TXiMatiereGEP &FXiMatiereGEP;
    TXiMEF &FXiMEF;
    TXiRelationMatiereMEFGEP &FXiRelationMatiereMEFGEP;
    TXiRelationMatiereMEF &FXiRelationMatiereMEF;
    TXiNiveauMaitriseEleveService &FXiNiveauMaitriseEleveService;
    TRequetesElementsProgramme &FRequetesElementsProgramme;
    TRequetesAppreciation &FRequetesAppreciation;
    TXiRelationEleveClasseRattachement &FXiRelationEleveClasseRattachement;
    TRequetesDevoir &FRequetesDevoir;
    TXiSurMatiere &FXiSurMatiere;
    TXiInfosBrevetEleve &FXiInfosBrevetEleve;
    TXiRelationElevePilierDeCompetence &FXiRelationElevePilierDeCompetence;
    TXiPilierDeCompetence &FXiPilierDeCompetence;
    // A further input touches five places: forward declaration, constructor parameter,
    // initialiser, accessor and member. The compiler enforces the initialiser, since a reference
    // member left unbound in the constructor is an error.
    TXiRelationClassePP &FXiRelationClassePP;
};
