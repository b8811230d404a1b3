#pragma once

// The subject constraints of the classes in an InfoBase document. The base keeps them pair by
// pair and class by class; read from a base they are compressed: subjects pairwise
// incompatible in a class become the maximal cliques of that class's incompatibility graph,
// and one constraint shared by several classes becomes one entry with a set of classes
// (class 0 standing for every class). Elements are named after the kind ("MemeJournee", ...)
// with "cliquematieres", "matiere1" and "matiere2", or "listematieres", and "classes".
//
// The calculation has a class of the same name: this one lives in namespace InfoBase.

#include "services/infobase/CorrespondanceAbstraite.h"

#include "school/cours/IncompatibiliteMatiereClasse.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <QList>

#include <cstdint>

namespace InfoBase {

// Subjects of one clique pairwise incompatible, in each of the classes.
struct TypeContrainteEnsembleClassesMatieresAbs {
    TypeIncompatibiliteMatiereClasse Incompatibilite = Rien;
    TypeEnsembleCardinal Matieres;
    TypeEnsembleCardinal Classes;
};

// One ordered pair of two subjects, in each of the classes.
struct TypeContrainteSuccessionMatiereMatiere {
    uint32_t Matiere1 = 0;
    uint32_t Matiere2 = 0;
    TypeEnsembleCardinal Classes;
    TypeIncompatibiliteMatiereClasse Incompatibilite = Rien;
    uint32_t MaxHeures = 0;
};

// Each subject constrained with itself alone, in each of the classes.
struct TypeContrainteClasseMatiereEnsembleAbs {
    TypeIncompatibiliteMatiereClasse Incompatibilite = Rien;
    uint32_t MaxHeures = 0;
    TypeEnsembleCardinal Matieres;
    TypeEnsembleCardinal Classes;
};

// The same, for the class being read from a base.
struct TypeContrainteMatiereEnsembleAbs {
    TypeIncompatibiliteMatiereClasse Incompatibilite = Rien;
    uint32_t MaxHeures = 0;
    TypeEnsembleCardinal Matieres;
};

class TContraintesMatieres : public TLienRessource {
public:
    // The general constraints (class 0), then those of each class read, of the kinds
    // MemeDemiJournee, MemeJournee, DeuxJours (as cliques), SuccessionInterdite,
    // MaxHDemiJournee and MaxHJournee, between subjects the correspondence read.
    void LireBase(TCorrespondanceBaseXML &ACorrespondance, TBaseXi &ABase) override;
    // Through the subject constraint service of the base written; class 0 through Initialiser.
    // A constraint the service refuses ends the writing with its refusal.
    void EcrireBase(TCorrespondanceBaseXML &ACorrespondance, TBaseXi &ABase) override;
    // Elements named after no kind are skipped.
    void LireXML(TCorrespondanceBaseXML &ACorrespondance,
                 const TPtr<IElementXml> &ARacine) override;
    void EcrireXML(TCorrespondanceBaseXML &ACorrespondance, const TPtr<IElementXml> &ARacine,
                   bool AMelanger) override;
    // Deletes the rows the last base writing created.
    void SupprimerInfo() override;
    // Every entry of the other must have its counterpart here.
    bool Comparer(TCorrespondanceBaseXML &ACorrespondance, TLienRessource &AAutre) override;

    // One row of the base: subject 1 = subject 2 goes to the class being read; a pair of a
    // kind of both directions is recorded once, smaller subject first.
    void AjouterContrainte(TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMatiere1,
                           uint32_t AMatiere2, uint32_t AMaxHeures, uint32_t AClasse);
    // A clique of the kind being read, for the class being read; false (the enumeration goes
    // on).
    bool AjouterClique(const QList<int32_t> &AClique);
    // The class's one-subject constraints merged into those of the other classes.
    void InsererContrainteClasse(uint32_t AClasse);

    QList<TypeContrainteEnsembleClassesMatieresAbs> FContraintes;
    QList<TypeContrainteSuccessionMatiereMatiere> FContraintes2;
    QList<TypeContrainteClasseMatiereEnsembleAbs> FContraintes3;
    uint32_t FCurClass = 0;
    TypeIncompatibiliteMatiereClasse FCurContrainte = Rien;
    QList<TypeContrainteMatiereEnsembleAbs> FContraintesClasse;
    // The rows the last base writing created.
    TypeEnsembleCardinal FRelations;
    // The base written last, whose rows SupprimerInfo deletes.
    TBaseXi *FBaseEcrite = nullptr;
};

// A kind's element name; Rien for a name that is no kind's.
QString IncompatibiliteVersTexte(TypeIncompatibiliteMatiereClasse AGenre);
TypeIncompatibiliteMatiereClasse TexteVersIncompatibilite(const QString &ATexte);

} // namespace InfoBase
