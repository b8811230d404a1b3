#pragma once

// Small client-server tables that refer to each other, in the declaration pattern of the
// school tables: pupils in classes (by number, one field not null, one null allowed),
// publications under a parent publication (by Ident, the table itself), documents
// attached to a class or a pupil by genre, with a sub-field towards a publication.

#include "core/serialisation/InfoType.h"
#include "data/tables/references/XiClientServeur.h"

#include <QList>
#include <QString>

#include <cstdint>

enum class TypeGenreRessourceRef : uint8_t { grClasse, grEleve, grSalle };
TAV_INFO_TYPE_ENUMERATION(TypeGenreRessourceRef, u"grClasse", u"grEleve", u"grSalle")

struct TypeClasseRef {
    uint32_t Ident;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeClasseRef, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

class TXiClasseRef : public TXiClientServeur<TypeClasseRef> {
    TAV_CLASSE_XI(TXiClasseRef, TXiClientServeur_)

public:
    TXiClasseRef() : TXiClientServeur(QStringLiteral("TXiClasseRef")) {}
};

struct TypeEleveRef {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroClassePrecedente;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEleveRef, TAV_CHAMP(Ident), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP(NumeroClassePrecedente), TAV_CHAMP(Nom))

// Its order on (NumeroClasse, Nom) holds every row: the reference on NumeroClasse uses it.
class TXiEleveRef : public TXiClientServeur<TypeEleveRef> {
    TAV_CLASSE_XI(TXiEleveRef, TXiClientServeur_)

public:
    explicit TXiEleveRef(TXiClasseRef &AClasses)
        : TXiClientServeur(QStringLiteral("TXiEleveRef")), FClasses(AClasses),
          FIndexClasseNom(
              CreerIndex(false, {QStringLiteral("NumeroClasse"), QStringLiteral("Nom")})) {
        Referencements().ProposerIndex(*FIndexClasseNom);
    }
    TIndexComparaison<TypeEleveRef> *IndexClasseNom() const { return FIndexClasseNom; }

    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencement({QStringLiteral("NumeroClasse")}, &FClasses, false);
        DeclarerReferencement({QStringLiteral("NumeroClassePrecedente")}, &FClasses, true);
    }

private:
    TXiClasseRef &FClasses;
    TIndexComparaison<TypeEleveRef> *FIndexClasseNom;
};

struct TypePublicationRef {
    uint32_t Ident;
    uint32_t IdentPere;
    QString Titre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePublicationRef, TAV_CHAMP(Ident), TAV_CHAMP(IdentPere),
                             TAV_CHAMP(Titre))

class TXiPublicationRef : public TXiClientServeur<TypePublicationRef> {
    TAV_CLASSE_XI(TXiPublicationRef, TXiClientServeur_)

public:
    TXiPublicationRef() : TXiClientServeur(QStringLiteral("TXiPublicationRef")) {}

    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencementParIdent({QStringLiteral("IdentPere")}, this, true);
    }
};

struct TypeLienRef {
    uint32_t NumeroPublication;
    QString Commentaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLienRef, TAV_CHAMP(NumeroPublication), TAV_CHAMP(Commentaire))

struct TypeDocumentRef {
    uint32_t Ident;
    TypeGenreRessourceRef Genre;
    uint32_t NumeroRessource;
    TypeLienRef Lien;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDocumentRef, TAV_CHAMP(Ident), TAV_CHAMP(Genre),
                             TAV_CHAMP(NumeroRessource), TAV_CHAMP(Lien))

// Keeps the number of the class that stands for none, which its genre reference forbids.
class TXiDocumentRef : public TXiClientServeur<TypeDocumentRef> {
    TAV_CLASSE_XI(TXiDocumentRef, TXiClientServeur_)

public:
    explicit TXiDocumentRef(TXiPublicationRef &APublications)
        : TXiClientServeur(QStringLiteral("TXiDocumentRef")), FPublications(APublications) {}
    uint32_t ClasseVide = 0;
    // Set before the declarations: the only genres the checked writes then accept.
    QList<int32_t> GenresAdmis;

    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencementParGenre(InfoType<TypeGenreRessourceRef>(), false,
                                      {QStringLiteral("NumeroRessource")}, QStringLiteral("Genre"),
                                      false, GenresAdmis);
        DeclarerReferencement({QStringLiteral("Lien.NumeroPublication")}, &FPublications, true);
    }
    void DeclarerValeursInterdites() override {
        TXiClientServeur::DeclarerValeursInterdites();
        if (ClasseVide)
            DeclarerValeurInterditeParGenre(QStringLiteral("NumeroRessource"),
                                            int32_t(TypeGenreRessourceRef::grClasse), ClasseVide);
    }

private:
    TXiPublicationRef &FPublications;
};
