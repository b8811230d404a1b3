#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/etablissement/ClassificationItalie.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/notation/Mention.h"

#include <QString>
#include <cstdint>

// The national code of a mention for one classification, level and kind of establishment
// (Italian schools).
struct TypeMentionParNiveauItalie {
    uint32_t Ident;
    uint32_t NumeroMention; // required
    uint32_t NumeroNiveau;  // required
    TypeClassificationItalie Classification;
    uint32_t NumeroGenreEtablissement; // required
    QString Code;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMentionParNiveauItalie, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMention),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(Classification),
                             TAV_CHAMP(NumeroGenreEtablissement), TAV_CHAMP(Code))

class TXiMentionParNiveauItalie_Base : public TXiClientServeur<TypeMentionParNiveauItalie> {
    TAV_CLASSE_XI(TXiMentionParNiveauItalie_Base, TXiClientServeur_)
public:
    TXiMentionParNiveauItalie_Base(TXiGenreEtablissement &AGenresEtablissement,
                                   TXiMention &AMentions, TXiNiveau &ANiveaux);

    void DeclarerReferencements() override;

protected:
    TXiGenreEtablissement &FGenresEtablissement;
    TXiMention &FMentions;
    TXiNiveau &FNiveaux;
    // Unique: classification, level, establishment genre, mention.
    TIndexComparaison<TypeMentionParNiveauItalie> *FIndexCle;
    TIndexComparaison<TypeMentionParNiveauItalie> *FIndexGenreEtablissement;
    TIndexComparaison<TypeMentionParNiveauItalie> *FIndexMention;
    TIndexComparaison<TypeMentionParNiveauItalie> *FIndexNiveau;
};

class TXiMentionParNiveauItalie : public TXiMentionParNiveauItalie_Base {
    TAV_CLASSE_XI(TXiMentionParNiveauItalie, TXiMentionParNiveauItalie_Base)
public:
    using TXiMentionParNiveauItalie_Base::TXiMentionParNiveauItalie_Base;

    uint32_t NumeroMentionParNiveau(TypeClassificationItalie AClassification, uint32_t ANiveau,
                                    uint32_t AGenreEtablissement, uint32_t AMention) const;
    TCardinalDynArray MentionsParNiveauDeGenreEtablissement(uint32_t AGenreEtablissement) const;
    TCardinalDynArray MentionsParNiveauDeMention(uint32_t AMention) const;
    TCardinalDynArray MentionsParNiveauDeNiveau(uint32_t ANiveau) const;
    // "27" for a missing row, which is the national code of no mention; a code "0" reads
    // empty with ASansZero.
    QString CodeMentionParNiveau(uint32_t ANumero, bool ASansZero) const;
    bool EstCode46(uint32_t ANumero) const;
    // The first row created with that mention, level and establishment genre, whatever its
    // classification; 0 when none.
    uint32_t PremierMentionParNiveau(uint32_t AMention, uint32_t ANiveau,
                                     uint32_t AGenreEtablissement) const;
};
