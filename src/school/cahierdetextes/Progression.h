#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"

#include <QString>
#include <cstdint>

// A teacher's progression: the teaching of a subject at a level, prepared as a tree of
// folders (TXiDossierProgression).
struct TypeProgression {
    uint32_t Ident;
    QString Titre;
    uint32_t NumeroNiveau;  // required
    uint32_t NumeroMatiere; // required, never the subject table's reserved subject
    QString ReferenceBO;    // in the official bulletin
    bool EstPublic;
    bool Publication;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeProgression, TAV_CHAMP(Ident), TAV_CHAMP(Titre),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(ReferenceBO), TAV_CHAMP(EstPublic), TAV_CHAMP(Publication))

class TXiProgression_Base : public TXiClientServeur<TypeProgression> {
    TAV_CLASSE_XI(TXiProgression_Base, TXiClientServeur_)
public:
    TXiProgression_Base(TXiMatiere &AMatieres, TXiNiveau &ANiveaux);

    void DeclarerReferencements() override;
    // The reserved subject is read when the base declares its forbidden values (after a
    // read), since the subject table learns it only then.
    void DeclarerValeursInterdites() override;

protected:
    TXiMatiere &FMatieres;
    TXiNiveau &FNiveaux;
    TIndexComparaison<TypeProgression> *FIndexTitre;         // title, level, subject
    TIndexComparaison<TypeProgression> *FIndexNiveauMatiere; // level, subject, public flag
    TIndexComparaison<TypeProgression> *FIndexMatiere;       // subject, public flag
};

class TXiProgression : public TXiProgression_Base {
    TAV_CLASSE_XI(TXiProgression, TXiProgression_Base)
public:
    using TXiProgression_Base::TXiProgression_Base;

    // Private ones first.
    TCardinalDynArray NumerosDeMatiere(uint32_t AMatiere) const;
    // By subject, then public flag.
    TCardinalDynArray NumerosDeNiveau(uint32_t ANiveau) const;
    // Private ones first.
    TCardinalDynArray NumerosDeNiveauEtMatiere(uint32_t ANiveau, uint32_t AMatiere) const;
    // Titles starting with ADebut, case and accents significant; an empty text matches all.
    TypeEnsembleCardinal NumerosDeNiveauEtMatiereParDebutDeTitre(uint32_t ANiveau,
                                                                 uint32_t AMatiere,
                                                                 const QString &ADebut) const;
    // The progressions of ANumeros by title, level, subject, each once.
    TCardinalDynArray TrierParTitre(const TCardinalDynArray &ANumeros) const;
    uint32_t GetNumeroMatiere(uint32_t AProgression) const;
    QString GetTitre(uint32_t AProgression) const;
};
