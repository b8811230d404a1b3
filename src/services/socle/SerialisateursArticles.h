#pragma once

#include "core/services/InfoServiceInvocable.h"
#include "core/services/SerialisateurParametre.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <initializer_list>

class TNetXi;
class TXiClientServeur_;

// The parameter serialisers of the values that name rows of the base: a row number crosses
// a service call as the row's persistent identifier, a row as its stored record.

// The holder of one Cardinal.
class TConteneurParametreCardinal : public TConteneurParametre {
public:
    TConteneurParametreCardinal(const QString &ANom, uint32_t AValeur);
    uint32_t FValeur;
};

// A 32-bit unsigned value; its descendants say how it travels.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
    TAV_CLASSE(TSerialisateurParametreCardinal, TSerialisateurParametre)
public:
    using TSerialisateurParametre::TSerialisateurParametre;

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override;
    void FinaliserValeur(void *AAdresse, bool ALiberer) override;
    int32_t TailleValeur() override { return 4; }
    int32_t Alignement() override { return 4; }
};

// A row number of one table, sent as the row's identifier (0 as 0). A number that names no
// live row (writing) and an identifier no row carries (reading) raise
// EExceptionArticleInexistant: the call is then not sent, or not run. Own form: the table's
// class name, found again in the reading context's base.
class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
    TAV_CLASSE_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
public:
    explicit TSerialisateurNumeroArticle(bool AAutoLiberer = true);
    explicit TSerialisateurNumeroArticle(TXiClientServeur_ *ATable);

    TXiClientServeur_ *Table() const { return FTable; }

    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    // "Classe", "NomTable".
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;

private:
    TXiClientServeur_ *FTable = nullptr;
};

// The holder of a number with its genre, taken from the coupled parameter.
class TConteneurNumeroEtGenreArticle : public TConteneurParametreCardinal {
public:
    TConteneurNumeroEtGenreArticle(const QString &ANom, uint32_t AValeur);
    uint8_t FGenre = 0;
};

// A row number whose table is given by a genre held in another parameter (coupled with
// AjouterCouplage): the genre (one byte), then the identifier in that genre's table, or the
// number itself for a genre without a table. A genre beyond the tables (from the caller or
// from a peer) is refused with EArgumentInvalide naming it. Own form: the count of tables,
// then each one's class name (empty for none).
class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal,
                                           public ISerialisateurAvecCouplage {
    TAV_INTERFACES(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal,
                   ISerialisateurAvecCouplage)
    TAV_CLASSE_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)
public:
    explicit TSerialisateurNumeroEtGenreArticle(bool AAutoLiberer = true);
    // Element i serves genre i; a nil entry passes the number through.
    explicit TSerialisateurNumeroEtGenreArticle(const QList<TXiClientServeur_ *> &ATables);

    const QList<TXiClientServeur_ *> &Tables() const { return FTables; }

    void Coupler(const TypeListeInfoParametresServiceInvocable &AChemin) override;

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    // Takes the genre from the coupled parameter of the frame.
    void PreparerEntree(TTrameAppel ATrame, TConteneurParametre *AConteneur) override;
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    // "Classe", "InfoParametreGenre", "Tables" with one "Table" a genre.
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;

private:
    TXiClientServeur_ *TableDeGenre(uint8_t AGenre) const;

    QList<TXiClientServeur_ *> FTables;
    TypeListeInfoParametresServiceInvocable FChemin;
};

// A whole row of one table (the parameter's native value is its record), sent as the stored
// record of the table's stored form: its references as identifiers, field by field in the
// stored layout. The stored form is found on first use, so a serialiser made before it
// existed still writes. A reference the conversion cannot translate refuses the call with
// the conversion's errors. Own form: the stored table's name (its tag), found again in the
// reading context.
class TSerialisateurParametreArticle : public TSerialisateurParametre {
    TAV_CLASSE_SERIALISABLE(TSerialisateurParametreArticle, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreArticle(bool AAutoLiberer = true);
    explicit TSerialisateurParametreArticle(TXiClientServeur_ *ATable);
    void Destroy() override;

    TXiClientServeur_ *Table() const { return FTable; }

    TConteneurParametre *CreerConteneur(const QString &ANom) override;
    void LibererConteneur(TConteneurParametre *AConteneur, bool ALiberer) override;
    void CopierValeur(const void *ASource, void *ADestination, bool ALiberer) override;
    void FinaliserValeur(void *AAdresse, bool ALiberer) override;
    void EcrireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                      bool AEntreeSortie) override;
    void LireValeur(TConteneurParametre *AConteneur, IFormatter *AFormateur, TClass AFormat,
                    bool AEntreeSortie) override;
    int32_t TailleValeur() override;
    int32_t Alignement() override;
    bool EstTypeGere() override;
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    // "Classe", "NomNetTable".
    void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) override;

private:
    void DefinirTable(TXiClientServeur_ *ATable);
    TNetXi *NetTable(IFormatter *AFormateur);
    ISerialisateurParametre *Enregistrement() const;

    TXiClientServeur_ *FTable = nullptr;
    TPtr<ISerialisateurParametre> FEnregistrement;
    TPtr<TNetXi> FNet;
};

// Declares the serialisers above, so that descriptions read from streams find them.
void DeclarerSerialisateursArticles();

// Gives the parameter at APath ("ANumero", "ATableau.Elements", "Result") of each named method
// a serialiser of row numbers of ATable.
void LierNumerosArticle(TInfoServiceInvocable &AInfo, std::initializer_list<const char *> AMethodes,
                        const char *APath, TXiClientServeur_ *ATable);
