#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/MediaLettreEnvoyee.h"

#include <QString>
#include <cstdint>

class TXiEntete;
class TXiFichierExterne;
class TXiLettreType;

// A letter once sent, shared by the product family: its genres are Integers (ordinals of
// TypeGenreIndividu), the members of the fields whose stored names begin with "_" end with
// "_" instead (a leading underscore before a capital is reserved in C++).
struct TypeLettreEnvoyeeCP {
    uint32_t Ident;
    int32_t GenreDestinataire_;
    QString NomDestinataire;
    uint32_t NumeroDestinataire; // in the table of its genre; 0: none
    int32_t GenreCible_;         // the person the letter is about
    QString NomCible;
    QString NomClasseCible;
    uint32_t NumeroCible; // 0: none
    int32_t Categorie_;   // a TypeCategorieMessage ordinal
    double DateEnvoi;
    uint32_t NumeroFichierExterne; // the copy of the document; 0: none
    QString LibelleLettreType;     // the template's name when sent
    uint32_t NumeroLettreType;     // 0: none
    // The sending product, a TypeProduitMessage from PKV_DIZUDO to PKV_QA, in one byte.
    uint8_t ProduitEnvoyeur;
    uint32_t NumeroEntete; // 0: none
    TypeMediaLettreEnvoyee Media;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLettreEnvoyeeCP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(GenreDestinataire_, "_GenreDestinataire"),
                             TAV_CHAMP(NomDestinataire), TAV_CHAMP(NumeroDestinataire),
                             TAV_CHAMP_NOMME(GenreCible_, "_GenreCible"), TAV_CHAMP(NomCible),
                             TAV_CHAMP(NomClasseCible), TAV_CHAMP(NumeroCible),
                             TAV_CHAMP_NOMME(Categorie_, "_Categorie"), TAV_CHAMP_DATE(DateEnvoi),
                             TAV_CHAMP(NumeroFichierExterne), TAV_CHAMP(LibelleLettreType),
                             TAV_CHAMP(NumeroLettreType), TAV_CHAMP(ProduitEnvoyeur),
                             TAV_CHAMP(NumeroEntete), TAV_CHAMP(Media))

class TXiLettreEnvoyeeCP_Base : public TXiClientServeur<TypeLettreEnvoyeeCP> {
    TAV_CLASSE_XI(TXiLettreEnvoyeeCP_Base, TXiClientServeur_)
public:
    // The kind of external file the copies of sent letters are.
    static constexpr uint32_t GenreFichierLettreEnvoyee = 3;

    TXiLettreEnvoyeeCP_Base(TXiEntete &AEntetes, TXiFichierExterne &AFichiers,
                            TXiLettreType &ALettresTypes);

protected:
    TXiEntete &FEntetes;
    TXiFichierExterne &FFichiers;
    TXiLettreType &FLettresTypes;
    TIndexComparaison<TypeLettreEnvoyeeCP> *FIndexLettreType;
    TIndexComparaison<TypeLettreEnvoyeeCP> *FIndexGenreDate;
    TIndexComparaison<TypeLettreEnvoyeeCP> *FIndexGenreDestinataire;
    TIndexComparaison<TypeLettreEnvoyeeCP> *FIndexProduitDate;
    TIndexComparaison<TypeLettreEnvoyeeCP> *FIndexDestinataireGenre;
    TIndexComparaison<TypeLettreEnvoyeeCP> *FIndexCibleGenre;
    TIndexComparaison<TypeLettreEnvoyeeCP> *FIndexMedia;
    TIndexComparaison<TypeLettreEnvoyeeCP> *FIndexEntete;
    TIndexComparaison<TypeLettreEnvoyeeCP> *FIndexFichierExterne;
};

class TXiLettreEnvoyeeCP : public TXiLettreEnvoyeeCP_Base {
    TAV_CLASSE_XI(TXiLettreEnvoyeeCP, TXiLettreEnvoyeeCP_Base)
public:
    using TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base;
    void DeclarerReferencements() override;

    TCardinalDynArray LettresDeEntete(uint32_t AEntete) const;
    TCardinalDynArray LettresDeFichierExterne(uint32_t AFichier) const;
    TCardinalDynArray LettresDeLettreType(uint32_t ALettreType) const;
    // The letters to that genre sent between the two instants (both included), increasing.
    TCardinalDynArray LettresDeGenreDestinataireEntreDates(int32_t AGenre, double ADebut,
                                                           double AFin) const;
    TCardinalDynArray LettresDeDestinataire(uint32_t ADestinataire, int32_t AGenre) const;
    TCardinalDynArray LettresDeCible(uint32_t ACible, int32_t AGenre) const;
    // Every letter sent through that medium (among others), increasing.
    TCardinalDynArray LettresDeMedia(TypeMediaMessage AMedia) const;
    QString GetLibelleLettreType(uint32_t ANumero) const;
    // Where the copy of a sent letter lies among the external files: the name itself.
    static QString CheminRelatifLettre(const QString &ANomFichier) { return ANomFichier; }
    // The copy of the letter's document is among the external files of sent letters.
    bool FichierLettreDisponible(uint32_t ANumero) const;
};
