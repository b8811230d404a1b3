/*
 * Each test builds a fresh school base at a version that still has the table, hands it a small
 * file in the old row format through Lire, and compares the error text returned with what a
 * recording converter or service received. Converters are registered by name on the Net side,
 * services by interface in the base's extension dictionary, and both must be in place before Lire
 * runs. Most tests make two passes, with and without the receiver, and the pass without it leaves
 * by continue once the loss message is checked. They end by looking the table up at versions
 * around the bounds of its life.
 */
#include "stored/ConvertisseursAnciensEssai.h"
#include "stored/NetBaseEcoleEssai.h"
#include "stored/UtilisateurConnecteEssai.h"

#include "stored/socle/PremierDOrigine.h"
#include "stored/tables/NetHorsEquipePedagogiqueRestreinteAvant2017.h"
#include "stored/tables/NetInternetRelationEvenementPublic.h"
#include "stored/tables/NetMasqueNoteAvant27.h"
#include "stored/tables/NetRegimeSortieAvant26.h"
#include "stored/tables/NetRelationMessageFichierExterneAvant27.h"
#include "stored/tables/NetRelationRessourceNumeriqueKiosqueRessourceAvant2017.h"
#include "stored/tables/NetSiegeSocialAvant27.h"

#include "school/agenda/InternetEvenement.h"
#include "school/classes/Classe.h"
#include "school/communication/Message.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/eleves/CompagnieAssurance.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/FichierExterne.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include "core/objets/ObjetInterfacable.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <bit>

// The tables only older files hold: with its converter registered, the converter receives
// every row, its references translated; without it, the rows are lost with one error naming
// the table; at and above the end version no stored form exists. None keeps a row in memory.

namespace {

// The object registered and the object returned are the same one, so what the converter records
// during Lire can be read from the result afterwards. The list receives it only as an IInterface,
// while the caller keeps the concrete type that exposes Articles or Sieges.
template <class T> TPtr<T> Declarer(TBasesEcole &ABase, const char16_t *ANom) {
    const TPtr<T> c = Creer<T>();
    ABase.Net->Convertisseurs()->AjouterConvertisseur(QString::fromUtf16(ANom),
                                                      TPtr<IInterface>(c->CommeInterface()));
    return c;
}

// Builds the exact text expected, so tests can count its occurrences: a count of 1 with ANombre at
// 2 proves one message for the table and not one per row. The wording does not vary with the
// number, so a single row gives "1 articles non repris".
QString Perdus(const QString &ATag, int32_t ANombre, const char16_t *ANom) {
    return QStringLiteral("%1 : %2 articles non repris, convertisseur %3 absent")
        .arg(ATag)
        .arg(ANombre)
        .arg(QString::fromUtf16(ANom));
}

// Same shape as Perdus, but for tables whose rows go to a service found by its interface; the name
// is a plain Latin-1 literal here, not one of the UTF-16 converter constants.
QString PerdusSansService(const QString &ATag, int32_t ANombre, const char *ANom) {
    return QStringLiteral("%1 : %2 articles non repris, service %3 absent")
        .arg(ATag)
        .arg(ANombre)
        .arg(QString::fromLatin1(ANom));
}

// The exit-authorisation service's creation as the services layer makes it: straight into the
// table; a code "REF" is refused.
class TCreationAutorisationSortieEssai : public TObjetInterfacable,
                                         public ICreationAutorisationSortie {
    TAV_INTERFACES(TCreationAutorisationSortieEssai, TObjetInterfacable,
                   ICreationAutorisationSortie)
public:
    explicit TCreationAutorisationSortieEssai(TXiAutorisationSortie &ATable)
        : TObjetInterfacable(true), FTable(ATable) {}
    uint32_t Creer(TypeOrigineCreationAutorisationSortie AOrigine, const QString &ALibelle,
                   const QString &ACode, TypeBorneAutorisationSortie ABorneEntree,
                   TypeBorneAutorisationSortie ABorneSortie, const QString &ADescriptif,
                   uint32_t APlaceBorneEntree, uint32_t APlaceBorneSortie) override {
        // Thrown before the table is touched, so a refused regime leaves no row behind; the count
        // of avant + 1 in RegimeSortie depends on it.
        if (ACode == QStringLiteral("REF")) throw Exception(QStringLiteral("Refusé"));
        // The values are stored as received, with no default filled in here: the defaults
        // RegimeSortie finds in the row were therefore passed in by the caller.
        return FTable.Creer(TypeAutorisationSortie{0, AOrigine, ALibelle, ACode, ABorneEntree,
                                                   ABorneSortie, ADescriptif, APlaceBorneEntree,
                                                   APlaceBorneSortie});
    }

private:
    // A reference to the base's own table, so rows created through the service are those the test
    // counts. The table must live as long as the service can be called.
    TXiAutorisationSortie &FTable;
};

// The mark service's change of value: each call kept; one mark refused.
class TModificationNoteEssai : public TObjetInterfacable, public IModificationValeurNoteDEleve {
    TAV_INTERFACES(TModificationNoteEssai, TObjetInterfacable, IModificationValeurNoteDEleve)
public:
    TModificationNoteEssai() : TObjetInterfacable(true) {}
    struct TAppel {
        uint32_t Note;
        // The value is kept as raw bits because a NaN never compares equal, even to itself, and a
        // comparison of doubles could not tell two NaN payloads apart.
        uint64_t Bits;
        bool MAJDevoir, ForcerSiCloture;
    };
    void ModifierValeur(uint32_t ANote, TypeNote AValeur, bool AMAJDevoir,
                        bool AForcerSiCloture) override {
        // Thrown before the append, so a refused call leaves no trace in Appels and the list holds
        // accepted changes only.
        if (ANote == Refusee) throw Exception(QStringLiteral("Période close"));
        Appels.append({ANote, std::bit_cast<uint64_t>(AValeur), AMAJDevoir, AForcerSiCloture});
    }
    QList<TAppel> Appels;
    // Number of the mark to refuse, to be set before the reading; it is compared with the base's
    // number, not with the identifier written in the file.
    uint32_t Refusee = 0;
};

template <class I> void DeclarerService(TBasesEcole &ABase, I *AService) {
    ABase.Base->DictionnaireExtensions().AjouterExtension(I::IID, TPtr<IInterface>(AService));
}

// Registered below AFin only.
void VerifierFin(const QString &ATag, const TypeVersion &ADernier, const TypeVersion &AFin) {
    EXPECT_NE(TBasesEcole(false, ADernier).Net->Table(ATag), nullptr) << ATag.toStdString();
    EXPECT_EQ(TBasesEcole(false, AFin).Net->Table(ATag), nullptr) << ATag.toStdString();
}

} // namespace

TEST(NetTablesObsoletes, HorsEquipePedagogiqueRestreinte) {
    const QString tag = QStringLiteral("HORSEQUIPEPEDAGOGIQUERESTREINTE");
    const char16_t *nom = KNomConvertisseurHorsEquipePedagogiqueRestreinteAvant2017;
    // Both passes build their own base inside the loop, so a converter registered in the first
    // cannot be found in the second.
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBasesEcole cible(false, {27, 0, 2, 0});
        const uint32_t classe = CreerClasseStockable(*cible.Base, QStringLiteral("4B"));
        CreerReserveesDesCours(*cible.Base);
        const uint32_t prof = cible.Base->XiProfesseur->Creer(
            cible.Base->NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Léa")));
        // Null in the pass without a converter; the continue below is what keeps the later lines
        // from dereferencing it.
        const TPtr<TConvertisseurHorsEquipeEssai> c =
            avec ? Declarer<TConvertisseurHorsEquipeEssai>(cible, nom) : nullptr;
        // A file refers to other records by identifier, hence IdentDeNumero on the way in, while
        // the converter is expected to receive the base's numbers. 999 is given as a professor the
        // base does not have.
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetHorsEquipePedagogiqueRestreinteAvant2017>(
                tag, {{1, cible.Base->XiProfesseur->IdentDeNumero(prof),
                       cible.Base->XiClasse->IdentDeNumero(classe), true},
                      {2, 999, cible.Base->XiClasse->IdentDeNumero(classe), false}}));
        if (!avec) {
            // Both rows are in the total of 2, the one with the broken reference included.
            EXPECT_EQ(erreurs.count(Perdus(tag, 2, nom)), 1) << erreurs.toStdString();
            continue;
        }
        // The broken reference is reported and the row still handed on, with 0.
        EXPECT_TRUE(erreurs.contains(QStringLiteral("IDENT = 999"))) << erreurs.toStdString();
        // ASSERT and not EXPECT: a wrong size ends the test here instead of letting the indexing
        // below run outside the list.
        ASSERT_EQ(c->Articles.size(), 2);
        EXPECT_EQ(c->Articles[0].NumeroProfesseur, prof);
        EXPECT_EQ(c->Articles[0].NumeroClasse, classe);
        EXPECT_TRUE(c->Articles[0].EstRemplacant);
        EXPECT_EQ(c->Articles[1].NumeroProfesseur, 0u);
    }
    VerifierFin(tag, {27, 0, 2, 0}, {2017, 0, 0, 0});
    EXPECT_EQ(TBasesEcole(false, {21, 0, 0, 0}).Net->Table(tag), nullptr);
}

// A public of a kind without a table (a parent) names nobody, without a word.
TEST(NetTablesObsoletes, InternetRelationEvenementPublic) {
    const QString tag = QStringLiteral("INTERNETRELATIONEVENEMENTPUBLIC");
    const char16_t *nom = KNomConvertisseurEvenementPublicAvant27;
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBasesEcole cible(false, {26, 0, 0, 0});
        TypeInternetEvenement e{};
        e.Titre = QStringLiteral("Kermesse");
        e.GenreIndividu = GIA_Personnel;
        const uint32_t evenement = cible.Base->XiInternetEvenement->Creer(e);
        const uint32_t identEvenement = cible.Base->XiInternetEvenement->IdentDeNumero(evenement);
        const uint32_t personnel = PersonnelDeCopie(*cible.Base, QStringLiteral("Roux"), 0);
        const TPtr<TConvertisseurPublicsEssai> c =
            avec ? Declarer<TConvertisseurPublicsEssai>(cible, nom) : nullptr;
        // GenrePublic decides where the public's identifier is looked up: the first row resolves
        // to the staff member, while 55 with the parent kind has no table to be sought in.
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetInternetRelationEvenementPublicAvant27>(
                tag, {{1, identEvenement, cible.Base->XiPersonnel->IdentDeNumero(personnel),
                       InternetPublic_Personnel},
                      {2, identEvenement, 55, InternetPublic_Parent}}));
        if (!avec) {
            EXPECT_EQ(erreurs.count(Perdus(tag, 2, nom)), 1) << erreurs.toStdString();
            continue;
        }
        // An unresolved 55 must stay silent here, unlike the 999 of the previous test, which is
        // reported because its table exists. Comparing as std::string makes a failure print the
        // text.
        EXPECT_EQ(erreurs.toStdString(), "");
        ASSERT_EQ(c->Articles.size(), 2);
        EXPECT_EQ(c->Articles[0].NumeroInternetEvenement, evenement);
        EXPECT_EQ(c->Articles[0].NumeroPublic, personnel);
        EXPECT_EQ(c->Articles[1].NumeroPublic, 0u);
        // The kind is handed on unchanged even when the number falls to 0, so the converter can
        // still tell what sort of public the row meant.
        EXPECT_EQ(c->Articles[1].GenrePublic, InternetPublic_Parent);
    }
    VerifierFin(tag, {26, 0, 0, 0}, {27, 0, 0, 0});
    EXPECT_EQ(CasStockageFaux(tag, {{PKV_TAV, {19, 0, 0, 0}, false},
                                    {PKV_DORVANE, {11, 0, 0, 0}, true},
                                    {PKV_DORVANE, {10, 0, 0, 0}, false}})
                  .toStdString(),
              "");
}

TEST(NetTablesObsoletes, RelationMessageFichierExterne) {
    const QString tag = QStringLiteral("RELATIONMESSAGEFICHIEREXTERNE");
    const char16_t *nom = KNomConvertisseurRelationMessageFichierExterneAvant27;
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBasesEcole cible(false, {26, 0, 0, 0});
        TypeMessage m{};
        m.Objet = QStringLiteral("Objet");
        m.GenreEmetteur = GIA_Personnel;
        m.NumeroEmetteur = PersonnelDeCopie(*cible.Base, QStringLiteral("Roux"), 0);
        const uint32_t message = cible.Base->XiMessage->Creer(m);
        const uint32_t fichier = cible.Base->XiFichierExterne->Creer(
            TypeFichierExterne{0, 2, QStringLiteral("pj.pdf"), 1, QString()});
        const TPtr<TConvertisseurMessageFichierEssai> c =
            avec ? Declarer<TConvertisseurMessageFichierEssai>(cible, nom) : nullptr;
        // The label's emoji lies outside the basic plane and takes two UTF-16 units, so a reading
        // that cut or narrowed the string would show in the comparison below.
        const QString erreurs = cible.Lire(FichierAncien<TypeNetRelationMessageFichierExterne>(
            tag, {{1, cible.Base->XiMessage->IdentDeNumero(message),
                   cible.Base->XiFichierExterne->IdentDeNumero(fichier), QStringLiteral("PJ 😀")}}));
        if (!avec) {
            EXPECT_EQ(erreurs.count(Perdus(tag, 1, nom)), 1) << erreurs.toStdString();
            continue;
        }
        EXPECT_EQ(erreurs.toStdString(), "");
        ASSERT_EQ(c->Articles.size(), 1);
        EXPECT_EQ(c->Articles[0].NumeroMessage, message);
        EXPECT_EQ(c->Articles[0].NumeroFichierExterne, fichier);
        EXPECT_EQ(c->Articles[0].Libelle, QStringLiteral("PJ 😀"));
    }
    VerifierFin(tag, {26, 0, 0, 0}, {27, 0, 0, 0});
    EXPECT_EQ(TBasesEcole(false, {24, 0, 0, 0}).Net->Table(tag), nullptr);
}

// The head offices' identifiers stay the file's (the companies name them by it); contact details
// and insurance company are optional.
TEST(NetTablesObsoletes, SiegeSocial) {
    const QString tag = QStringLiteral("SIEGESOCIAL");
    const char16_t *nom = KNomConvertisseurSiegeSocialEntreprise;
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBasesEcole cible(false, {26, 0, 0, 0});
        const uint32_t assurance = cible.Base->XiCompagnieAssurance->Creer(
            TypeCompagnieAssurance{0, QStringLiteral("Assur")});
        const TPtr<TConvertisseurSiegeSocialEssai> c =
            avec ? Declarer<TConvertisseurSiegeSocialEssai>(cible, nom) : nullptr;
        // Three treatments in one row: 7 must come out as 7, the 0 for contact details stays 0 and
        // is not reported as a broken reference, and the insurance identifier is translated into
        // the base's number.
        const QString erreurs = cible.Lire(FichierAncien<TypeNetSiegeSocial>(
            tag,
            {{7, QStringLiteral("Siège 😀"), 0, QStringLiteral("123"), QStringLiteral("456"),
              cible.Base->XiCompagnieAssurance->IdentDeNumero(assurance), QStringLiteral("P-1")}}));
        if (!avec) {
            EXPECT_EQ(erreurs.count(Perdus(tag, 1, nom)), 1) << erreurs.toStdString();
            continue;
        }
        EXPECT_EQ(erreurs.toStdString(), "");
        ASSERT_EQ(c->Sieges.size(), 1);
        EXPECT_EQ(c->Sieges[0].Ident, 7u);
        EXPECT_EQ(c->Sieges[0].Nom, QStringLiteral("Siège 😀"));
        EXPECT_EQ(c->Sieges[0].NumeroCoordonnees, 0u);
        EXPECT_EQ(c->Sieges[0].NumeroCompagnieAssurance, assurance);
        EXPECT_EQ(c->Sieges[0].PoliceAssurance, QStringLiteral("P-1"));
    }
    VerifierFin(tag, {26, 0, 0, 0}, {27, 0, 0, 0});
}

// No base of that time held a row: one found is dropped without a word.
TEST(NetTablesObsoletes, RelationRessourceNumeriqueKiosqueRessource) {
    const QString tag = QStringLiteral("RELATIONRESSOURCENUMERIQUEKIOSQUERESSOURCE");
    TBasesEcole cible(false, {27, 0, 0, 0});
    // No converter is registered, yet the expected text is empty: this table, unlike the others,
    // does not announce its lost row. That is also why there is no loop over avec.
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetRelationRessourceNumeriqueKiosqueRessourceAvant2017>(
                      tag, {{1, 2, 3, 4, 5}}))
                  .toStdString(),
              "");
    VerifierFin(tag, {27, 0, 2, 0}, {2017, 0, 0, 0});
    EXPECT_EQ(TBasesEcole(false, {25, 0, 0, 0}).Net->Table(tag), nullptr);
}

// A regime without a code is skipped; "EXT" "Externe" becomes the authorisation "Externe" of code
// "EXT" with the table's defaults; a refusal is reported and the next regime still converted.
TEST(NetTablesObsoletes, RegimeSortie) {
    const QString tag = QStringLiteral("REGIMESORTIE");
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBasesEcole cible(false, {25, 0, 0, 0});
        // The same table object is given to the service and counted by the test, so a row the
        // service creates shows up in NombreArticles at once.
        TXiAutorisationSortie &t = *cible.Base->XiAutorisationSortie;
        // Taken before the reading, so the test does not depend on how many authorisations a new
        // base starts with.
        const int32_t avant = t.NombreArticles();
        if (avec)
            DeclarerService<ICreationAutorisationSortie>(
                cible, Creer<TCreationAutorisationSortieEssai>(t).get());
        const QString erreurs = cible.Lire(FichierAncien<TypeNetRegimeSortieAvant26>(
            tag, {{1, QString(), QStringLiteral("Sans code")},
                  {2, QStringLiteral("REF"), QStringLiteral("Refusé")},
                  {3, QStringLiteral("EXT"), QStringLiteral("Externe")}}));
        if (!avec) {
            // Two and not three: the row without a code is left out before the loss is counted, so
            // only REF and EXT are missing.
            EXPECT_EQ(erreurs.count(PerdusSansService(tag, 2, "ICreationAutorisationSortie")), 1)
                << erreurs.toStdString();
            EXPECT_EQ(t.NombreArticles(), avant);
            continue;
        }
        EXPECT_TRUE(erreurs.contains(QStringLiteral("Impossible de convertir le régime de sortie "
                                                    "REF Refusé en une autorisation de sortie")))
            << erreurs.toStdString();
        // Three rows read, one skipped for want of a code and one refused, leave one creation. EXT
        // comes after REF in the file, so its presence shows that the refusal did not stop the
        // loop.
        ASSERT_EQ(t.NombreArticles(), avant + 1) << erreurs.toStdString();
        const TypeAutorisationSortie defaut = t.Defaut();
        // The new row's number is not known here, so it is found by its code; the ASSERT_NE guards
        // the reads through the pointer that follow.
        const TypeAutorisationSortie *a = t.Get(PremierTel(
            t, [](const TypeAutorisationSortie &A) { return A.Code == QStringLiteral("EXT"); }));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Libelle, QStringLiteral("Externe"));
        EXPECT_EQ(a->OrigineCreation, OCASo_Utilisateur);
        EXPECT_EQ(a->Descriptif, defaut.Descriptif);
        EXPECT_EQ(a->BorneEntree, defaut.BorneEntree);
        EXPECT_EQ(a->BorneSortie, defaut.BorneSortie);
    }
    VerifierFin(tag, {25, 9, 0, 0}, {26, 0, 0, 0});
    // Each product has its own start: PKV_DIZUDO changes between 19 and 20, PKV_DORVANE between 11
    // and 12, while PKV_TAV already stores the table at 10.
    EXPECT_EQ(CasStockageFaux(tag, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                    {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                    {PKV_DORVANE, {11, 0, 0, 0}, false},
                                    {PKV_DORVANE, {12, 0, 0, 0}, true},
                                    {PKV_TAV, {10, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}

// The mask's bits give the mark's value, set forced and without the assessment's update; a mark
// the base lacks is reported and not changed; a refusal is reported and the reading goes on.
TEST(NetTablesObsoletes, MasqueNote) {
    const QString tag = QStringLiteral("MASQUENOTE");
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBasesEcole cible(false, {26, 5, 0, 0});
        TBaseEcoleEssai &b = *cible.Base;
        TypeService s;
        b.XiService->ValeursParDefautDe(s);
        // The service is its own parent: both identifiers are 4000.
        s.Ident = s.IdentServicePere = 4000;
        const uint32_t service = b.XiService->CreerArticle(&s);
        const uint32_t eleve = b.CreerEleve(QStringLiteral("Martin"));
        uint32_t notes[4];
        // One assessment for each mark, so the same pupil can have four marks, each with a
        // distinct number to recognise in Appels.
        for (int32_t i = 0; i < 4; ++i) {
            TypeDevoir d;
            b.XrEverer->ValeursParDefautDe(d);
            d.NumeroService = service;
            d.DateCreation = 45000 + i;
            d.EstExtraitListe = true;
            d.EstExtraitPeriode = false;
            notes[i] = b.XiNoteDEleve->Creer(
                TypeNoteDEleve{0, 12, eleve, b.XrEverer->Creer(d), QString()});
        }
        const auto ident = [&](int32_t i) { return b.XiNoteDEleve->IdentDeNumero(notes[i]); };
        const TPtr<TModificationNoteEssai> m = Creer<TModificationNoteEssai>();
        // The fourth mark is the one refused, and its row comes last in the file. It must be set
        // before Lire, which makes the calls.
        m->Refusee = notes[3];
        if (avec) DeclarerService<IModificationValeurNoteDEleve>(cible, m.get());
        // The rows cover five cases in turn: a NaN with its sign bit set and payload 0x11, an
        // ordinary number, a NaN with payload 0x10, a mark that does not exist, and the mark the
        // service refuses.
        const QString erreurs = cible.Lire(FichierAncien<TypeNetMasqueNoteAvant27_0_0>(
            tag, {{1, ident(0), std::bit_cast<double>(uint64_t{0xFFF8000000000011u})},
                  {2, ident(1), 15.5},
                  {3, ident(2), std::bit_cast<double>(uint64_t{0xFFF8000000000010u})},
                  {4, 999, std::bit_cast<double>(uint64_t{0xFFF8000000000011u})},
                  {5, ident(3), 2}}));
        if (!avec) {
            // All five rows count as lost, the one naming the unknown mark 999 included: without
            // the service, no row is set aside beforehand as in RegimeSortie.
            EXPECT_EQ(erreurs.count(PerdusSansService(tag, 5, "IModificationValeurNoteDEleve")), 1)
                << erreurs.toStdString();
            continue;
        }
        EXPECT_TRUE(erreurs.contains(QStringLiteral("IDENT = 999"))) << erreurs.toStdString();
        // The message names the mark by the base's number, not by the identifier the file carried.
        EXPECT_TRUE(erreurs.contains(
            QStringLiteral("Impossible de convertir le masque pour la note %1").arg(notes[3])))
            << erreurs.toStdString();
        // Five rows less the unknown mark and the refused one: three calls.
        ASSERT_EQ(m->Appels.size(), 3) << erreurs.toStdString();
        // For the two masks only the sign bit changes: 0xFFF8000000000011 becomes
        // 0x7FF8000000000011, and the payload 0x11 is kept. The ordinary 15.5 does not survive as
        // a number; it becomes the NaN 0xFFF8000000000000, with the sign set and an empty payload.
        const uint64_t attendus[] = {0x7FF8000000000011u, 0xFFF8000000000000u, 0x7FF8000000000010u};
        for (int32_t i = 0; i < 3; ++i) {
            // Calls are expected in the order of the rows, so call i concerns notes[i].
            EXPECT_EQ(m->Appels[i].Note, notes[i]);
            EXPECT_EQ(m->Appels[i].Bits, attendus[i]) << i;
            EXPECT_FALSE(m->Appels[i].MAJDevoir);
            EXPECT_TRUE(m->Appels[i].ForcerSiCloture);
        }
    }
    EXPECT_EQ(TBasesEcole(false, {25, 9, 0, 0}).Net->Table(tag), nullptr);
    VerifierFin(tag, {26, 0, 0, 0}, {27, 0, 0, 0});
}
