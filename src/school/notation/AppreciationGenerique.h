#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

class TXiFamilleGenerique;
class TXiProfesseur;

// A ready-made comment of a family, a teacher's or (teacher 0) the whole school's.
struct TypeAppreciationGenerique {
    uint32_t Ident;
    uint32_t NumeroFamilleGenerique;
    QString Libelle;
    uint32_t NumeroProfesseur; // 0: the school's
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAppreciationGenerique, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroFamilleGenerique), TAV_CHAMP(Libelle),
                             TAV_CHAMP(NumeroProfesseur))

class TXiAppreciationGenerique_Base : public TXiClientServeur<TypeAppreciationGenerique> {
    TAV_CLASSE_XI(TXiAppreciationGenerique_Base, TXiClientServeur_)
public:
    TXiAppreciationGenerique_Base(TXiFamilleGenerique &AFamilles, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    TXiFamilleGenerique &FFamilles;
    TXiProfesseur &FProfesseurs;
    // Unique per family and owner, case included.
    TIndexComparaison<TypeAppreciationGenerique> *FIndexFamilleProfesseurLibelle;
    TIndexComparaison<TypeAppreciationGenerique> *FIndexFamilleProfesseurLibelleSansCasse;
    TIndexComparaison<TypeAppreciationGenerique> *FIndexProfesseur;
};

class TXiAppreciationGenerique : public TXiAppreciationGenerique_Base {
    TAV_CLASSE_XI(TXiAppreciationGenerique, TXiAppreciationGenerique_Base)
public:
    using TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base;

    // By owner, then by text ignoring case and accents.
    TCardinalDynArray AppreciationsDeFamille(uint32_t AFamille) const;
    TCardinalDynArray AppreciationsDeProfesseur(uint32_t AProfesseur) const;
    // The owner's comments of the family by text, then with ACommunes the school's after
    // them: teacher 0 with ACommunes lists the school's twice.
    TypeListeCardinal AppreciationsDeFamillePourProfesseur(uint32_t AFamille, uint32_t AProfesseur,
                                                           bool AAvecCommunes) const;
};
