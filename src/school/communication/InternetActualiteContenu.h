#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/GenreReponseInternetActualite.h"
#include "school/communication/InternetActualite.h"

#include <QString>
#include <cstdint>

// One content of a news item: a text and, for a question, the answer it expects.
struct TypeInternetActualiteContenu {
    uint32_t Ident;
    uint32_t NumeroActualite; // required
    int32_t Rang;             // unique within the news item
    TypeGenreReponseInternetActualite GenreReponse;
    QString Texte;
    uint32_t TailleReponse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetActualiteContenu, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroActualite), TAV_CHAMP(Rang), TAV_CHAMP(GenreReponse),
                             TAV_CHAMP(Texte), TAV_CHAMP(TailleReponse))

class TXiInternetActualiteContenu_Base : public TXiClientServeur<TypeInternetActualiteContenu> {
    TAV_CLASSE_XI(TXiInternetActualiteContenu_Base, TXiClientServeur_)
public:
    explicit TXiInternetActualiteContenu_Base(TXiInternetActualite &AActualites);
    void DeclarerReferencements() override;

protected:
    TXiInternetActualite &FActualites;
    TIndexComparaison<TypeInternetActualiteContenu> *FIndexActualiteRang; // unique
};

class TXiInternetActualiteContenu : public TXiInternetActualiteContenu_Base {
    TAV_CLASSE_XI(TXiInternetActualiteContenu, TXiInternetActualiteContenu_Base)
public:
    using TXiInternetActualiteContenu_Base::TXiInternetActualiteContenu_Base;

    uint32_t NumeroActualite(uint32_t ANumero) const;
    // SansAR for a missing content.
    TypeGenreReponseInternetActualite GenreReponse(uint32_t ANumero) const;
    QString Texte(uint32_t ANumero) const;
    int32_t Rang(uint32_t ANumero) const;
    // -1, 0 or 1 as the rank of A is below, equal to or above that of B.
    int32_t ComparerRangs(uint32_t A, uint32_t B) const;
    // By rank.
    TypeListeCardinal ContenusDActualite(uint32_t AActualite) const;
    TypeListeCardinal ContenusDActualiteTries(uint32_t AActualite) const;
};
