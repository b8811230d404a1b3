#pragma once

// The stored school base of the stored forms' tests: a school test base (tests/school's
// TBaseEcoleEssai) with a stored base whose parts are the REEL entries of
// stored/base/ListeNetTables.h, and the data section of a file as those parts write it (each
// table framed by its tag and length, as the base file frames its elements).
//
// A table's test fills the source base through the tables' checked writes, then:
// - VerifierAllerRetour: written, read into a new bare base, compared field by field;
// - FichierAncien: the bytes an older layout wrote, from records of that layout;
// - Endommager: one record's marker spoilt, the reading of the other tables untouched.

#include "school/BaseEcoleEssai.h"

#include "stored/ConversionCompetencesEssai.h"
#include "stored/CreationProfesseurEssai.h"
#include "stored/InitialisationJoursDeCycleEssai.h"
#include "stored/InitialisationLibellesHorairesEssai.h"
#include "stored/InitialisationSequencesHorairesEssai.h"
#include "stored/NiveauDAcquisitionFormat2017Essai.h"
#include "stored/ServicesFiliereEssai.h"
#include "stored/VisibiliteObservationEssai.h"
#include "stored/contrats/BaseEchangeProfesseur.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"
#include "data/net/NetXi.h"
#include "data/net/SerialisateurArticle.h"

#include "core/conteneurs/Version.h"
#include "core/serialisation/InfoType.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>

class TNetBaseEcoleEssai : public TNetBase {
    TAV_CLASSE(TNetBaseEcoleEssai, TNetBase)
public:
    void CreerNetXis() override;
    // One per entry of the list, nil when not stored.
    QList<TNetXi *> Tables;
    // The stored form of that tag, nil when none.
    TNetXi *Table(const QString &ATag) const;
    // Answers IBaseEchangeProfesseur: a base exchanged with the teachers' product.
    bool EchangeProfesseur = false;
    bool TrouverInterface(const TGUID &AIID, void **AObj) override;

private:
    TPtr<IBaseEchangeProfesseur> FMarqueEchange;
};

// A school base and its stored base, the stored parts made for AVersion and AProduit. An
// initialised one has the fixture's rows, then those of the stored tables' managers. A bare
// one (AInitialiser false) is the base a file is read into: its stored tables are empty, its
// tables not stored yet hold the fixture's rows with the identifiers every source base gives
// them (as if read from the same file). So do its founding tables (TablesFondatrices) until a
// section that holds them is read: Lire empties them first, and the file's rows alone are
// read.
struct TBasesEcole {
    TPtr<TBaseEcoleEssai> Base;
    TPtr<TNetBaseEcoleEssai> Net;
    // The teacher service's creation the managers call, in the base's extensions.
    TCreationProfesseurEssai *CreationProfesseur = nullptr;
    // The time-label service's default filling the managers call, in the base's extensions.
    TInitialisationLibellesHorairesEssai *InitialisationLibellesHoraires = nullptr;
    // The time-sequence service's default filling the managers call, in the base's extensions.
    TInitialisationSequencesHorairesEssai *InitialisationSequencesHoraires = nullptr;
    // The cycle-day service's default days, in the base's extensions.
    TInitialisationJoursDeCycleEssai *InitialisationJoursDeCycle = nullptr;
    // The competence services' conversion work the older bases' converters call.
    TConversionCompetencesEssai *ConversionCompetences = nullptr;
    // The observation service's roll-call visibility the converters of older bases call.
    TVisibiliteObservationEssai *VisibiliteObservation = nullptr;
    // The stream table's synchronisations the older bases' converters call.
    TServicesFiliereEssai *ServicesFiliere = nullptr;
    // The acquisition levels' 2017 upgrade the older bases' converter calls.
    TNiveauDAcquisitionFormat2017Essai *NiveauxDAcquisition = nullptr;
    // AGenrePartenaire: the partner kind of the file, known before the stored parts are made.
    explicit TBasesEcole(bool AInitialiser = true,
                         const TypeVersion &AVersion = TNetBase::VersionProgramme(),
                         TypeProduitOrlek AProduit = PKV_TAV, uint8_t AGenrePartenaire = 0);
    ~TBasesEcole();
    TBasesEcole(const TBasesEcole &) = delete;
    TBasesEcole &operator=(const TBasesEcole &) = delete;

    // Every stored table in registration order; the writing errors into AErreurs (one text).
    QByteArray Ecrire(QString *AErreurs = nullptr) const;
    // Reads each stored table from ASection (a table absent from it is left as it is, a
    // founding table it holds emptied first); a table whose reading raised is reported
    // "<tag> : <message>" and the others are read. The errors as one text, the base's final
    // initial-rows step included.
    QString Lire(const QByteArray &ASection) const;
};

// What a school base gets before its stored forms write it: the unnamed room names no site
// (the sites have no stored form yet).
void PreparerBaseEcoleStockee(TBaseEcoleEssai &ABase);
// The stored tables of ATables emptied, with the reserved numbers that went with their rows:
// the base a file is read into. The founding tables keep their rows.
void ViderTablesStockees(TBaseEcoleEssai &ABase, const QList<TNetXi *> &ATables);
// The stored tables a base needs rows of before it reads a file, because rows made or read
// before them name them: the teachers' statuses (a teacher requires one), the base
// establishments (a pupil names the main one), the sites (a room names the main one), the
// alternances and the calendar periods (a course and the period links name the reserved
// ones), the marking periods (marks, councils and relations name the official ones), the
// logins (the people a test's helper makes name them, the pupils one login they share) and the
// copies of the users base's users and groups (the staff and signatures a helper makes name
// them). A
// bare base keeps the fixture's rows of these, as it does those of the tables not stored yet,
// so that a test's file that holds only its own table reads into it.
QList<TClass> TablesFondatrices();
// The founding tables among ATables emptied (those whose tag is in ATags, every one when
// ATags is empty): a base whose reading brings them, or a new base.
void ViderTablesFondatrices(const QList<TNetXi *> &ATables, const QStringList &ATags = {});

// The pupils that the rows of a test's helper made in a base read into, taken away again: the
// file brings them.
void RetirerEleves(TBasesEcole &ACible);
// The same for the staff.
void RetirerPersonnels(TBasesEcole &ACible);
// The same for the external files (which the rows of tables not stored may name: made in the
// same order, the file's rows get the same numbers).
void RetirerFichiersExternes(TBasesEcole &ACible);
// The services a test made straight into the table given what their stored form requires: the
// empty subject, the teacher not yet designated, a group of their own where they name neither a
// class nor a group; every service visible, as a file reads it.
void RendreServicesStockables(TBaseEcoleEssai &ABase);
// The stored tables of these tags emptied in a base read into, when a test's helper made rows
// there that the file brings.
void ViderTablesDeTags(TBasesEcole &ACible, const QStringList &ATags);

// The reserved rows a new course names (the empty subject, the modalities, the weightings),
// made by their managers in a base read into, which lost them with its stored tables.
void CreerReserveesDesCours(TBaseEcoleEssai &ABase);
// A class the stored classes can write: with a level (the fixture's third form) and the
// standard grade-report template (made by its manager in a base read into).
uint32_t CreerClasseStockable(TBaseEcoleEssai &ABase, const QString &ANom);
// The first meta-subject ("Non désignée"), made by its manager in a base read into, which lost
// it with its stored tables.
uint32_t PremiereMetaMatiere(TBaseEcoleEssai &ABase);
// The first stream ("6ème"), the predefined ones made by their manager in a base read into,
// which lost them with its stored tables.
uint32_t PremiereFiliere(TBaseEcoleEssai &ABase);
// Whether a table is stored in a base of a product and version.
struct TCasStockage {
    TypeProduitOrlek Produit;
    TypeVersion Version;
    bool Stockee;
};
// The first case where the table ATag is stored, or not, against the case ("<product>
// <version>"); empty when every case holds.
QString CasStockageFaux(const QString &ATag, std::initializer_list<TCasStockage> ACas);
// One table of a section, as Lire finds it; empty when absent.
QByteArray TableDeSection(const QByteArray &ASection, const QString &ATag);
// ASection with the table ATag replaced (or appended) by AOctets.
QByteArray RemplacerTable(const QByteArray &ASection, const QString &ATag,
                          const QByteArray &AOctets);

// Writes ASource, reads it into a new bare base of the same version and product and compares
// every stored table field by field (rows in table order). Empty when equal; otherwise the
// first difference, or the reading's errors. APreparerCible makes in the new base, before it
// reads, the rows of tables not stored yet that the rows read refer to (made in the same
// order as in the source, they get the same identifiers).
QString VerifierAllerRetour(const TBasesEcole &ASource,
                            const std::function<void(TBasesEcole &)> &APreparerCible = {});

// The first difference between two tables of one class, row by row in table order, field by
// field, as VerifierAllerRetour reports it; empty when equal.
QString DifferenceTables(TXiClientServeur_ &A, TXiClientServeur_ &B);

// The section of one table written by an older layout: the header (the highest identifier,
// the count), then "ArTi" and each record through the serialiser of its stored type.
template <class TNetAncien>
QByteArray FichierAncien(const QString &ATag, const QList<TNetAncien> &AArticles);
// The same, written through ALectrice's stored form of ATag (its layout must be TNetAncien's):
// enciphered when that form is, as an older encrypted layout wrote it.
template <class TNetAncien>
QByteArray FichierAncien(const TBasesEcole &ALectrice, const QString &ATag,
                         const QList<TNetAncien> &AArticles);
QByteArray OctetsTableParForme(const TBasesEcole &ALectrice, const QString &ATag,
                               const std::function<void(void *ATampon, int32_t ARang)> &ARemplir,
                               int32_t ANombre, uint32_t ADernierIdent);
// The table's bytes alone.
QByteArray OctetsTableAncienne(const TInfoType *AInfo, const QList<const void *> &AArticles,
                               uint32_t ADernierIdent);

// The bytes of one stored record as its layout's record serialiser writes them (before any
// enciphering): what a test pins against the bytes it spells out.
QByteArray OctetsEnregistrement(const TInfoType *AInfo, const void *AEnregistrement);
template <class TNet> QByteArray OctetsEnregistrement(const TNet &AEnregistrement) {
    return OctetsEnregistrement(InfoType<TNet>(), &AEnregistrement);
}
// The spelt-out bytes: a little-endian u32, a stored string (its UTF-8 byte count as a
// little-endian i32, then the bytes).
QByteArray OctetsU32(uint32_t AValeur);
QByteArray OctetsChaine(const QString &AValeur);

// The section with the marker of the ARang-th record (from 0) of ATag spoilt: the records
// before it are skipped through the serialiser of the layout's record TNet.
template <class TNet>
QByteArray Endommager(const QByteArray &ASection, const QString &ATag, int32_t ARang = 0);
// The same, the records skipped into ATampon, a record of AInfo's type.
QByteArray Endommager(const QByteArray &ASection, const QString &ATag, const TInfoType *AInfo,
                      void *ATampon, int32_t ARang);

template <class TNetAncien>
QByteArray FichierAncien(const QString &ATag, const QList<TNetAncien> &AArticles) {
    QList<const void *> p;
    uint32_t dernier = 0;
    for (const TNetAncien &a : AArticles) {
        p.append(&a);
        dernier = std::max(dernier, a.Ident);
    }
    return RemplacerTable({}, ATag, OctetsTableAncienne(InfoType<TNetAncien>(), p, dernier));
}

template <class TNetAncien>
QByteArray FichierAncien(const TBasesEcole &ALectrice, const QString &ATag,
                         const QList<TNetAncien> &AArticles) {
    uint32_t dernier = 0;
    for (const TNetAncien &a : AArticles) dernier = std::max(dernier, a.Ident);
    return RemplacerTable({}, ATag,
                          OctetsTableParForme(
                              ALectrice, ATag,
                              [&](void *ATampon, int32_t ARang) {
                                  *static_cast<TNetAncien *>(ATampon) = AArticles[ARang];
                              },
                              int32_t(AArticles.size()), dernier));
}

template <class TNet>
QByteArray Endommager(const QByteArray &ASection, const QString &ATag, int32_t ARang) {
    TNet tampon{};
    return Endommager(ASection, ATag, InfoType<TNet>(), &tampon, ARang);
}

// A row created as a file's reading creates it: the next identifier, then the raw creation,
// without the checks of the table's writes. For a row the checked creation refuses (an author
// of a genre the stored form does not keep), whose writing a test follows.
template <class T> uint32_t CreerSansVerification(TXiClientServeur<T> &ATable, T ARecord) {
    ATable.SetIdentDe(&ARecord, ATable.DernierIdent() + 1);
    return ATable.CreerArticle(&ARecord);
}
