#pragma once

#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/CategorieMessage.h"

#include <QString>
#include <cstdint>

class TXiEntete;
class TXiFichierExterne;

// A letter template: a word-processing document among the external files, shared by the
// product family, its enumerations kept as Integers. The members of the fields whose stored
// names begin with "_" end with "_" instead (a leading underscore before a capital is
// reserved in C++).
struct TypeLettreTypeCP {
    uint32_t Ident;
    int32_t OrigineCreation_;
    QString Libelle;
    int32_t Categorie_;
    uint32_t IdentLettreTypeSuivante; // the follow-up template's identifier; 0: none
    uint32_t DelaiLettreTypeSuivante;
    uint32_t NumeroFichierExterne; // the document; required
    double DateCreation;
    int32_t GenreDestinataire_;
    int32_t GenreCible_; // stored, not read here
    bool ProposeeParDefaut;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t OptionsVisibilite_; // the sending code's packed set
    bool FichierPresent;
    bool EstExtrait;
    uint32_t NumeroEntete; // 0: none
    bool AvecEntete;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLettreTypeCP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(OrigineCreation_, "_OrigineCreation"),
                             TAV_CHAMP(Libelle), TAV_CHAMP_NOMME(Categorie_, "_Categorie"),
                             TAV_CHAMP(IdentLettreTypeSuivante), TAV_CHAMP(DelaiLettreTypeSuivante),
                             TAV_CHAMP(NumeroFichierExterne), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_NOMME(GenreDestinataire_, "_GenreDestinataire"),
                             TAV_CHAMP_NOMME(GenreCible_, "_GenreCible"),
                             TAV_CHAMP(ProposeeParDefaut), TAV_CHAMP(ProduitsUtilisateurs),
                             TAV_CHAMP_NOMME(OptionsVisibilite_, "_OptionsVisibilite"),
                             TAV_CHAMP(FichierPresent), TAV_CHAMP(EstExtrait),
                             TAV_CHAMP(NumeroEntete), TAV_CHAMP(AvecEntete))

class TXiLettreTypeCP_Base : public TXiClientServeur<TypeLettreTypeCP> {
    TAV_CLASSE_XI(TXiLettreTypeCP_Base, TXiClientServeur_)
public:
    // The kind of external file the templates' documents are.
    static constexpr uint32_t GenreFichierLettreType = 2;

    TXiLettreTypeCP_Base(TXiEntete &AEntetes, TXiFichierExterne &AFichiers);
    void DeclarerReferencements() override;

protected:
    TXiEntete &FEntetes;
    TXiFichierExterne &FFichiers;
    TIndexComparaison<TypeLettreTypeCP> *FIndexLibelle;
    TIndexComparaison<TypeLettreTypeCP> *FIndexLibelleGenre;
    TIndexComparaison<TypeLettreTypeCP> *FIndexLibelleGenreProduits;
    TIndexComparaison<TypeLettreTypeCP> *FIndexCategorieLibelle;
    TIndexComparaison<TypeLettreTypeCP> *FIndexGenreCategorieLibelle;
    TIndexComparaison<TypeLettreTypeCP> *FIndexGenreOrigine;
    TIndexComparaison<TypeLettreTypeCP> *FIndexOrigine;
    TIndexComparaison<TypeLettreTypeCP> *FIndexEntete;
    TIndexComparaison<TypeLettreTypeCP> *FIndexFichierExterne;
    TIndexComparaison<TypeLettreTypeCP> *FIndexLettreTypeSuivante;
};

class TXiLettreTypeCP : public TXiLettreTypeCP_Base {
    TAV_CLASSE_XI(TXiLettreTypeCP, TXiLettreTypeCP_Base)
public:
    TXiLettreTypeCP(TXiEntete &AEntetes, TXiFichierExterne &AFichiers)
        : TXiLettreTypeCP_Base(AEntetes, AFichiers), FReserves(*this) {}

    // A reserved template cannot be deleted; every template may be modified.
    bool EstSupprimable(uint32_t ANumero) const override;

    // The row of exactly these three values; 0 when none.
    uint32_t NumeroDeLibelleGenreProduits(const QString &ALibelle, int32_t AGenre,
                                          const TypeProduitsMessage &AProduits) const;
    TCardinalDynArray LettresTypesDeEntete(uint32_t AEntete) const;
    TCardinalDynArray LettresTypesDeFichierExterne(uint32_t AFichier) const;
    // Follows rollbacks; emptied by Vider.
    void AjouterLettreTypeReservee(uint32_t ANumero);
    bool EstLettreTypeReservee(uint32_t ANumero) const { return FReserves.Contains(ANumero); }
    // Some template names ANumero as its follow-up.
    bool EstLettreTypeSuivante(uint32_t ANumero) const;
    // The templates whose follow-up is AIdent.
    TCardinalDynArray LettresTypesPrecedentes(uint32_t AIdent) const;
    // In name order.
    TCardinalDynArray LettresTypesDeGenreEtCategorie(int32_t AGenre, int32_t ACategorie,
                                                     const TypeProduitsMessage &AMasque) const;
    TCardinalDynArray LettresTypesProposeesParDefaut(int32_t AGenre, int32_t ACategorie,
                                                     const TypeProduitsMessage &AMasque) const;
    // The row's document is among the external files of the templates' kind.
    bool FichierLettreTypeExiste(uint32_t ANumero) const;
    bool ExisteFichierDeNom(const QString &ANomFichier) const;
    bool FichierPresent(uint32_t ANumero) const;
    QString LibelleLettreType(uint32_t ANumero) const;
    int32_t CategorieLettreType(uint32_t ANumero) const;
    int32_t GenreDestinataireLettreType(uint32_t ANumero) const;
    uint32_t NumeroEnteteLettreType(uint32_t ANumero) const;
    uint32_t NumeroFichierExterneLettreType(uint32_t ANumero) const;

private:
    TEnsembleNumerosArticles FReserves;
};
