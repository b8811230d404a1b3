/*
 * Tests references between tables: how they are declared, checked on creation and change, looked
 * up from either end, translated, and used to refuse deletions. Most tests share the
 * BaseReferencees fixture, which builds four linked tables and then declares their links; tests
 * that need another declaration order or lifetime build their own tables. Rows refer to others by
 * number, except publications, which name their parent by Ident. Each test starts with empty
 * tables, so the first row of a table is number 1, and several expected texts rely on that.
 */
#include "data/tables/references/Referencement.h"

#include "core/types/InfoChamp.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/AssocParGenreValeurEtTable.h"
#include "data/tables/references/TablesReferencees.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TCardinalDynArray Liste(std::initializer_list<uint32_t> A) {
    TCardinalDynArray r;
    for (uint32_t n : A) r.append(n);
    return r;
}

// The message of the exception AAction raises, as class E; empty when it raises none.
template <class E> QString MessageDe(const std::function<void()> &AAction) {
    // Only class E is caught; an exception of another class leaves this function and makes the
    // calling test fail.
    try {
        AAction();
    } catch (const E &e) {
        return e.Message();
    }
    return QString();
}

// A base in miniature: the tables made, the genre association filled and handed to
// each table, then the references and forbidden values declared, in that order.
struct BaseReferencees : ::testing::Test {
    // Members are built in this order and destroyed in reverse. Classes must precede Eleves, and
    // Publications must precede Documents, which take them as arguments; Assoc comes first so that
    // it outlives the tables holding its address.
    TAssocParGenreValeurEtTable Assoc;
    TXiClasseRef Classes;
    TXiEleveRef Eleves{Classes};
    TXiPublicationRef Publications;
    TXiDocumentRef Documents{Publications};

    BaseReferencees() {
        Assoc.Associer(TypeGenreRessourceRef::grClasse, &Classes);
        Assoc.Associer(TypeGenreRessourceRef::grEleve, &Eleves);
        // Each pass finishes on all the tables before the next starts: references by genre find
        // their tables through the association, and a forbidden value is refused on a field that
        // has no declared reference yet.
        for (TXiClientServeur_ *t : Tables()) t->DefinirAssociation(&Assoc);
        for (TXiClientServeur_ *t : Tables()) t->DeclarerReferencements();
        for (TXiClientServeur_ *t : Tables()) t->DeclarerValeursInterdites();
    }
    QList<TXiClientServeur_ *> Tables() { return {&Classes, &Eleves, &Publications, &Documents}; }

    uint32_t Classe(const QString &ANom) { return Classes.Creer(TypeClasseRef{0, ANom}); }
    // Ident is passed as 0 and the table assigns it. The previous class defaults to 0, which its
    // reference accepts, so a test needs to give only the class.
    uint32_t Eleve(uint32_t AClasse, uint32_t APrecedente = 0, const QString &ANom = QString()) {
        return Eleves.Creer(TypeEleveRef{0, AClasse, APrecedente, ANom});
    }
    uint32_t Publication(uint32_t AIdentPere) {
        return Publications.Creer(TypePublicationRef{0, AIdentPere, {}});
    }
    // Builds a record without storing it, so it serves both for creations and for questions asked
    // about a record outside the table.
    static TypeDocumentRef Doc(TypeGenreRessourceRef AGenre, uint32_t ARessource,
                               uint32_t APublication = 0) {
        return TypeDocumentRef{0, AGenre, ARessource, {APublication, {}}};
    }
};

const TInfoChamp *Champ(const TXiClientServeur_ &ATable, const char *ANom) {
    return ATable.GetInfosChamps().GetInfoChamp(QString::fromLatin1(ANom));
}

} // namespace

TEST_F(BaseReferencees, DeclarationsRefuseesSansRienDeclarer) {
    const struct {
        std::function<void(TXiEleveRef &)> Declarer;
        const char *Message;
    } cas[] = {
        {[](TXiEleveRef &t) {
             // The first field is valid and the second is not: the declaration is refused as a
             // whole, and the message names the field at fault.
             t.DeclarerReferencement({"NumeroClasse", "Inconnu"}, &t, false);
         },
         "Reference champ invalide : Inconnu"},
        {[](TXiEleveRef &t) { t.DeclarerReferencementParIdent({"Nom"}, &t, true); },
         "Reference champ invalide : Nom"},
        {[](TXiEleveRef &t) {
             // TypeEleveRef has no field named Genre, so the declaration fails on the genre field
             // although NumeroClasse exists.
             t.DeclarerReferencementParGenre(InfoType<TypeGenreRessourceRef>(), false,
                                             {"NumeroClasse"}, "Genre", false);
         },
         "Reference champ invalide : Genre"},
        {[](TXiEleveRef &t) { t.DeclarerValeurInterdite("Absent", 3); },
         "Reference champ invalide : Absent"},
        {[](TXiEleveRef &t) { t.DeclarerValeurInterdite("Nom", 3); },
         "Referencement non declare sur champ : Nom"},
        // A simple reference has no genre to forbid a value for.
        {[](TXiEleveRef &t) { t.DeclarerValeurInterditeParGenre("NumeroClasse", 0, 3); },
         "Referencement non declare sur champ : NumeroClasse"},
    };
    // Two kinds of refusal are told apart: a field that does not exist or does not suit, and a
    // field that exists but carries no suitable reference. The fixture has already declared two
    // references, so the count must still be 2 after each case.
    for (const auto &c : cas) {
        EXPECT_EQ(MessageDe<Exception>([&] { c.Declarer(Eleves); }), QString::fromUtf8(c.Message));
        EXPECT_EQ(Eleves.Referencements().Declares().size(), 2u) << c.Message;
    }
}

TEST_F(BaseReferencees, FormeTexteDesReferences) {
    const TReferencementsXi &e = Eleves.Referencements();
    EXPECT_EQ(e.Declares()[0]->ToString(), "TXiEleveRef : NumeroClasse -> TXiClasseRef");
    EXPECT_EQ(e.Declares()[1]->ToString(),
              "[null_ok] TXiEleveRef : NumeroClassePrecedente -> TXiClasseRef");
    EXPECT_EQ(Publications.Referencements().Declares()[0]->ToString(),
              "[par_ident, null_ok] TXiPublicationRef : IdentPere -> TXiPublicationRef");
    // A reference by genre has no single target: its text needs a record, whose genre picks the
    // table. grSalle has no associated table, hence NIL.
    const TReferencement &parGenre = *Documents.Referencements().Declares()[0];
    const TypeDocumentRef eleve = Doc(TypeGenreRessourceRef::grEleve, 1);
    const TypeDocumentRef salle = Doc(TypeGenreRessourceRef::grSalle, 1);
    EXPECT_EQ(parGenre.ToString(&eleve), "TXiDocumentRef : NumeroRessource -> TXiEleveRef");
    EXPECT_EQ(parGenre.ToString(&salle), "TXiDocumentRef : NumeroRessource -> NIL");
    EXPECT_EQ(Documents.Referencements().Declares()[1]->ToString(),
              "[null_ok] TXiDocumentRef : Lien.NumeroPublication -> TXiPublicationRef");
}

TEST_F(BaseReferencees, CreationVerifieToutesLesReferences) {
    const uint32_t a = Classe("A");
    const uint32_t supprimee = Classe("B");
    // Number 2 was valid a moment ago; once the row is deleted it must be refused like a number
    // never given.
    Classes.Supprimer(Liste({supprimee}));
    // A null Echecs marks a creation that must succeed. The last case breaks both references, and
    // both failures must be reported, not just the first.
    const struct {
        uint32_t Classe, Precedente;
        const char *Echecs;
    } cas[] = {
        {a, 0, nullptr},
        {a, a, nullptr},
        {0, 0, "TXiEleveRef : NumeroClasse -> TXiClasseRef = 0"},
        {supprimee, 0, "TXiEleveRef : NumeroClasse -> TXiClasseRef = 2"},
        {0, 77,
         "TXiEleveRef : NumeroClasse -> TXiClasseRef = 0, [null_ok] TXiEleveRef : "
         "NumeroClassePrecedente -> "
         "TXiClasseRef = 77"},
    };
    for (const auto &c : cas) {
        // Kept to show that a refused creation uses up no identifier.
        const uint32_t ident = Eleves.DernierIdent();
        try {
            EXPECT_NE(Eleve(c.Classe, c.Precedente), 0u);
            // Reached only when the creation did not throw, so a case that expected failures is
            // caught here.
            EXPECT_EQ(c.Echecs, nullptr);
        } catch (const EExceptionReferencementInvalide &e) {
            ASSERT_NE(c.Echecs, nullptr) << e.Echecs().join("; ").toStdString();
            EXPECT_EQ(e.Echecs().join(", "), c.Echecs);
            EXPECT_EQ(Eleves.DernierIdent(), ident);
        }
    }
    // Of the five cases, the first two alone left a row.
    EXPECT_EQ(Eleves.NombreArticles(), 2);
    TypeEleveRef sansClasse{0, 0, 0, {}};
    // The same check can be run on a record that is never stored.
    EXPECT_THROW(Eleves.VerifierReferencements(&sansClasse), EExceptionReferencementInvalide);
}

TEST_F(BaseReferencees, ToleranceDuZeroDeLaTableReferencante) {
    // The target's flag does not count.
    Classes.SetToleranceReferenceZero(true);
    EXPECT_THROW(Eleve(0), EExceptionReferencementInvalide);
    Eleves.SetToleranceReferenceZero(true);
    // The tolerance that counts is that of the table holding the field: with it set on Eleves,
    // class 0 is accepted although the reference does not allow null.
    const uint32_t n = Eleve(0);
    EXPECT_NE(n, 0u);
    // Only a non-zero value still needs a live row.
    EXPECT_THROW(Eleve(5), EExceptionReferencementInvalide);

    // Once tolerance ends, the stored 0 is left alone until the field changes.
    Eleves.SetToleranceReferenceZero(false);
    TypeEleveRef r = *Eleves.Get(n);
    r.Nom = "renomme";
    // Only Nom changed, so the stored class 0, no longer tolerated, is not checked again.
    EXPECT_NO_THROW(Eleves.Modifier(n, r));
    r.NumeroClassePrecedente = 9;
    try {
        Eleves.Modifier(n, r);
        ADD_FAILURE();
    } catch (const EExceptionReferencementInvalide &e) {
        // The list holds the changed field alone: class 0, which would now fail as well, is not
        // reported because it did not change.
        EXPECT_EQ(
            e.Echecs(),
            QStringList{"[null_ok] TXiEleveRef : NumeroClassePrecedente -> TXiClasseRef = 9"});
    }
    // The refused change left the stored row as it was, without the 9.
    EXPECT_EQ(Eleves.Get(n)->NumeroClassePrecedente, 0u);
}

TEST_F(BaseReferencees, LigneModifieeSurPlaceVerifieToutesSesReferences) {
    const uint32_t a = Classe("A");
    const uint32_t supprimee = Classe("B");
    Classes.Supprimer(Liste({supprimee}));
    const uint32_t n = Eleve(a);
    // Writes straight into the stored row. The record then given to Modifier is the row itself, so
    // comparing old and new would show no change; the expected refusal proves that the references
    // are checked in that case too.
    auto *ligne = const_cast<TypeEleveRef *>(Eleves.Get(n));
    ligne->NumeroClasse = supprimee;
    EXPECT_THROW(Eleves.Modifier(n, *ligne), EExceptionReferencementInvalide);
    ligne->NumeroClasse = a;
    EXPECT_NO_THROW(Eleves.Modifier(n, *ligne));
}

TEST_F(BaseReferencees, ReferenceParIdentSurLaTableElleMeme) {
    // Numbers are reused, identifiers are not: the field holds the Ident, not the number.
    const uint32_t jetee = Publication(0);
    Publications.Supprimer(Liste({jetee}));
    const uint32_t racine = Publication(0);
    // The second publication takes over number 1 but receives Ident 2, so number and identifier
    // now differ and cannot be mistaken for each other.
    ASSERT_EQ(racine, jetee);
    const uint32_t identRacine = Publications.IdentDeNumero(racine);
    ASSERT_EQ(identRacine, 2u);
    // Passes the number, 1, where an Ident is expected. Ident 1 belonged to the deleted
    // publication, so it no longer names a row.
    EXPECT_THROW(Publication(racine), EExceptionReferencementInvalide);
    const uint32_t fille = Publication(identRacine);

    EXPECT_TRUE(Publications.Referencements().EstReference(racine));
    EXPECT_FALSE(Publications.Referencements().EstReference(fille));
    EXPECT_EQ(ReferencantsDansTable(Publications, racine, Publications), Liste({fille}));
    // Its own rows do not count among the references of other tables.
    EXPECT_EQ(NombreDeReferencements(Publications, racine), 0);
    // Naming the table itself as the source does count its own rows, unlike the general count
    // above, which gives 0.
    EXPECT_EQ(Publications.Referencements().NombreDeReferencements(racine, Publications), 1);
    EXPECT_EQ(Publications.Referencements().ChampsAutoReferences(), QStringList{"IdentPere"});
    // The field holds Ident 2, and resolving it gives back the row number, 1.
    const TResolutionReference res =
        ResoudreReference(Publications, Champ(Publications, "IdentPere"), Publications.Get(fille));
    EXPECT_TRUE(res.EstReference);
    EXPECT_EQ(res.Table, &Publications);
    EXPECT_EQ(res.Numero, racine);
}

TEST_F(BaseReferencees, ReferenceParGenre) {
    const uint32_t classe = Classe("A");
    const uint32_t eleve = Eleve(classe);
    const uint32_t docEleve = Documents.Creer(Doc(TypeGenreRessourceRef::grEleve, eleve));
    const uint32_t docClasse = Documents.Creer(Doc(TypeGenreRessourceRef::grClasse, classe));
    // A genre without table leaves the field untested, 0 included.
    EXPECT_NE(Documents.Creer(Doc(TypeGenreRessourceRef::grSalle, 999)), 0u);
    EXPECT_NE(Documents.Creer(Doc(TypeGenreRessourceRef::grSalle, 0)), 0u);
    // The pupil number exists as a class number only through the other genre.
    const uint32_t autreClasse = Classe("B");
    // The second class is number 2, and the only pupil is number 1: valid for grClasse, the value
    // fails for grEleve.
    EXPECT_THROW(Documents.Creer(Doc(TypeGenreRessourceRef::grEleve, autreClasse)),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Documents.Creer(Doc(TypeGenreRessourceRef::grClasse, 0)),
                 EExceptionReferencementInvalide);

    // Changing only the genre points the same number at another table: checked again.
    TypeDocumentRef r = *Documents.Get(docClasse);
    r.Genre = TypeGenreRessourceRef::grEleve;
    // The number has to change with the genre here: the row's own value, 1, names both a class and
    // a pupil and would pass.
    r.NumeroRessource = autreClasse;
    EXPECT_THROW(Documents.Modifier(docClasse, r), EExceptionReferencementInvalide);

    EXPECT_TRUE(Classes.Referencements().EstReferenceHorsTable(classe, Documents));
    EXPECT_TRUE(Eleves.Referencements().EstReferenceParTable(eleve, Documents));
    EXPECT_FALSE(Classes.Referencements().EstReference(autreClasse));
    EXPECT_EQ(ReferencantsDansTable(Eleves, eleve, Documents), Liste({docEleve}));
    // Without a record, every genre counts: the field can lead to both associated tables, and
    // grSalle adds no entry.
    EXPECT_EQ(TablesReferencees(Documents, "NumeroRessource"),
              (QList<TXiClientServeur_ *>{&Classes, &Eleves}));
    // The document still names this pupil. Once it is deleted, the same call goes through.
    EXPECT_THROW(Eleves.Supprimer(Liste({eleve})), EExceptionReferencementArticleSurSuppression);
    Documents.Supprimer(Liste({docEleve}));
    EXPECT_NO_THROW(Eleves.Supprimer(Liste({eleve})));
}

// A by-genre reference restricted to some genres: the checked creation and change refuse the
// others, a valid number or 0 alike, with the reference error; a row loaded unchecked (as a
// file's reading does) keeps its genre and stays editable in its other fields.
TEST(Referencement, GenresRestreintsDesEcrituresVerifiees) {
    TAssocParGenreValeurEtTable assoc;
    TXiClasseRef classes;
    TXiEleveRef eleves{classes};
    TXiPublicationRef publications;
    TXiDocumentRef documents{publications};
    // Set before the declarations, because DeclarerReferencements hands the list over at that
    // moment.
    documents.GenresAdmis = {int32_t(TypeGenreRessourceRef::grEleve),
                             int32_t(TypeGenreRessourceRef::grSalle)};
    assoc.Associer(TypeGenreRessourceRef::grClasse, &classes);
    assoc.Associer(TypeGenreRessourceRef::grEleve, &eleves);
    const QList<TXiClientServeur_ *> tables{&classes, &eleves, &publications, &documents};
    for (TXiClientServeur_ *t : tables) t->DefinirAssociation(&assoc);
    for (TXiClientServeur_ *t : tables) t->DeclarerReferencements();
    const uint32_t classe = classes.Creer(TypeClasseRef{0, QStringLiteral("A")});
    const uint32_t eleve = eleves.Creer(TypeEleveRef{0, classe, 0, QString()});
    const auto doc = [](TypeGenreRessourceRef AGenre, uint32_t ARessource) {
        // The comment is filled in so that the row carries something besides its references;
        // publication 0 is allowed.
        return TypeDocumentRef{0, AGenre, ARessource, {0, QStringLiteral("é")}};
    };

    struct Cas {
        TypeGenreRessourceRef Genre;
        uint32_t Ressource;
        bool Accepte;
    };
    const Cas cas[] = {
        {TypeGenreRessourceRef::grEleve, eleve, true},
        // A kept genre without a table stays untested.
        {TypeGenreRessourceRef::grSalle, 0, true},
        {TypeGenreRessourceRef::grSalle, 999, true},
        // A refused genre fails though its number names a live row.
        {TypeGenreRessourceRef::grClasse, classe, false},
        {TypeGenreRessourceRef::grClasse, 0, false},
        // A kept genre still needs a live row.
        {TypeGenreRessourceRef::grEleve, 77, false},
    };
    for (const Cas &c : cas) {
        // Genre and number in one figure: grSalle with 999 traces as 2 * 1000 + 999 = 2999.
        SCOPED_TRACE(int(c.Genre) * 1000 + int(c.Ressource));
        if (c.Accepte) {
            EXPECT_NE(documents.Creer(doc(c.Genre, c.Ressource)), 0u);
            continue;
        }
        // An accepted creation would give an empty message, which cannot contain the expected
        // text, so a missing refusal fails too.
        const QString message = MessageDe<EExceptionReferencementInvalide>(
            [&] { documents.Creer(doc(c.Genre, c.Ressource)); });
        EXPECT_TRUE(message.contains(QStringLiteral("TXiDocumentRef : NumeroRessource")))
            << message.toStdString();
    }

    // A change to a refused genre is refused; the row keeps its genre and number.
    const uint32_t n = documents.Creer(doc(TypeGenreRessourceRef::grEleve, eleve));
    TypeDocumentRef r = *documents.Get(n);
    r.Genre = TypeGenreRessourceRef::grClasse;
    r.NumeroRessource = classe;
    EXPECT_THROW(documents.Modifier(n, r), EExceptionReferencementInvalide);
    // Both fields are read again from the table, since a refusal must not leave half of the change
    // behind.
    EXPECT_EQ(documents.Get(n)->Genre, TypeGenreRessourceRef::grEleve);
    EXPECT_EQ(documents.Get(n)->NumeroRessource, eleve);

    // Loaded unchecked with a refused genre, as a file's reading creates rows: kept as made; a
    // change that leaves the reference alone passes, one that touches it is checked.
    const TypeDocumentRef charge = doc(TypeGenreRessourceRef::grClasse, 0);
    // CreerArticle stores the row without checking references, whereas Creer would refuse this
    // genre.
    const uint32_t lu = documents.CreerArticle(&charge);
    ASSERT_NE(lu, 0u);
    EXPECT_EQ(documents.Get(lu)->Genre, TypeGenreRessourceRef::grClasse);
    TypeDocumentRef l = *documents.Get(lu);
    // Commentaire sits in the same sub-record as the reference NumeroPublication. Changing it must
    // not count as changing that reference or the one by genre.
    l.Lien.Commentaire = QStringLiteral("modifié");
    EXPECT_NO_THROW(documents.Modifier(lu, l));
    EXPECT_EQ(documents.Get(lu)->Lien.Commentaire, QStringLiteral("modifié"));
    // The number now names a live class, but touching the field brings the check back, and the
    // genre is still refused.
    l.NumeroRessource = classe;
    EXPECT_THROW(documents.Modifier(lu, l), EExceptionReferencementInvalide);
    EXPECT_EQ(documents.Get(lu)->NumeroRessource, 0u);
}

TEST_F(BaseReferencees, ValeursInterdites) {
    // The first class created, hence number 1, which is the value shown in the expected failure
    // below.
    const uint32_t vide = Classe("<aucune>");
    const uint32_t a = Classe("A");
    Eleves.DeclarerValeurInterdite("NumeroClasse", vide);
    // The fixture ran the declarations while ClasseVide was 0, so nothing was forbidden for
    // documents; the call has to be made again once the number is known.
    Documents.ClasseVide = vide;
    Documents.DeclarerValeursInterdites();
    try {
        Eleve(vide);
        ADD_FAILURE();
    } catch (const EExceptionReferencementInvalide &e) {
        EXPECT_EQ(e.Echecs(), QStringList{"TXiEleveRef : NumeroClasse -> TXiClasseRef = 1"});
    }
    // Only the reference on that field refuses it.
    const uint32_t eleve = Eleve(a, vide);
    EXPECT_THROW(Documents.Creer(Doc(TypeGenreRessourceRef::grClasse, vide)),
                 EExceptionReferencementInvalide);
    // By genre, only for that genre: pupil 1 is allowed.
    ASSERT_EQ(eleve, vide);
    EXPECT_NE(Documents.Creer(Doc(TypeGenreRessourceRef::grEleve, eleve)), 0u);

    // Re-declared from scratch: the pupils' forbidden value is gone, the documents' kept.
    for (TXiClientServeur_ *t : Tables()) t->DeclarerValeursInterdites();
    // The value forbidden for pupils was added from outside and TXiEleveRef does not declare it,
    // so the new pass drops it. TXiDocumentRef declares its own again from ClasseVide.
    EXPECT_NE(Eleve(vide), 0u);
    EXPECT_THROW(Documents.Creer(Doc(TypeGenreRessourceRef::grClasse, vide)),
                 EExceptionReferencementInvalide);
}

TEST_F(BaseReferencees, MarqueSansCible) {
    // The largest uint32_t. Until it is declared as a mark, it is treated as a row number and
    // refused.
    constexpr uint32_t tous = 4294967295u;
    const uint32_t a = Classe("A");
    EXPECT_THROW(Eleve(a, tous), EExceptionReferencementInvalide);
    // A mark needs a reference on its field, and Nom has none.
    EXPECT_EQ(
        MessageDe<Exception>([&] { Eleves.Referencements().DeclarerMarqueSansCible("Nom", tous); }),
        QStringLiteral("Referencement non declare sur champ : Nom"));
    Eleves.Referencements().DeclarerMarqueSansCible("NumeroClassePrecedente", tous);

    // Accepted on creation and change, on that field only, and never taken for a row.
    const uint32_t e = Eleve(a, tous);
    TypeEleveRef r = *Eleves.Get(e);
    r.Nom = QStringLiteral("changé");
    EXPECT_NO_THROW(Eleves.Modifier(e, r));
    // NumeroClasse has no mark declared, so the same value is an ordinary number there, without a
    // row.
    r.NumeroClasse = tous;
    EXPECT_THROW(Eleves.Modifier(e, r), EExceptionReferencementInvalide);
    EXPECT_EQ(
        ResoudreReference(Eleves, Champ(Eleves, "NumeroClassePrecedente"), Eleves.Get(e)).Numero,
        0u);
    // Only the class remains: the marked field adds no outgoing reference.
    const QList<TReferenceSortante> sortantes = Eleves.Referencements().ReferencesSortantes(e);
    ASSERT_EQ(sortantes.size(), 1);
    EXPECT_EQ(sortantes[0].Numero, a);

    // A translation leaves the mark as it is.
    r = *Eleves.Get(e);
    QList<uint32_t> vus;
    // The function returns the number it receives, so the record should come out unchanged. What
    // matters is which values it is shown: the class, but not the mark.
    Eleves.Referencements().TraduireReferences(&r,
                                               [&](TXiClientServeur_ *, uint32_t n, bool, bool) {
                                                   vus << n;
                                                   return n;
                                               });
    EXPECT_EQ(vus, QList<uint32_t>{a});
    EXPECT_EQ(r.NumeroClassePrecedente, tous);
}

TEST_F(BaseReferencees, SuppressionDeLignesQuiSeReferencent) {
    // 1 <- 2 <- 3, and 4 under 1.
    const uint32_t p1 = Publication(0);
    // The parent is given by Ident, so each row number is converted first.
    const uint32_t p2 = Publication(Publications.IdentDeNumero(p1));
    const uint32_t p3 = Publication(Publications.IdentDeNumero(p2));
    const uint32_t p4 = Publication(Publications.IdentDeNumero(p1));
    // Genre grSalle has no table, so number 0 goes untested and the document's one live reference
    // is to p3.
    const uint32_t doc = Documents.Creer(Doc(TypeGenreRessourceRef::grSalle, 0, p3));
    // The sub-field is checked like any other.
    EXPECT_THROW(Documents.Creer(Doc(TypeGenreRessourceRef::grSalle, 0, 99)),
                 EExceptionReferencementInvalide);

    // The cases run in turn on the same rows. The accepted one comes last because it removes p4,
    // which the earlier ones need; it also shows that a number given twice does no harm.
    const struct {
        TCardinalDynArray Numeros;
        bool Refuse;
    } cas[] = {
        {Liste({p1}), true},
        // p4 stays and refers to p1.
        {Liste({p1, p2, p3}), true},
        // The document refers to p3.
        {Liste({p3, p1, p2, p4}), true},
        {Liste({p4, p4}), false},
    };
    for (const auto &c : cas) {
        const int32_t avant = Publications.NombreArticles();
        if (c.Refuse) {
            EXPECT_THROW(Publications.Supprimer(c.Numeros),
                         EExceptionReferencementArticleSurSuppression);
            // A deletion is all or nothing: when one row of the list is held from outside, none of
            // them goes.
            EXPECT_EQ(Publications.NombreArticles(), avant);
        } else {
            EXPECT_NO_THROW(Publications.Supprimer(c.Numeros));
        }
    }
    Documents.Supprimer(Liste({doc}));
    // The rows refer to each other, but to nothing that stays once p4 and the document are gone.
    // The list is in neither parent nor child order, so the order does not matter.
    EXPECT_NO_THROW(Publications.Supprimer(Liste({p2, p1, p3})));
    EXPECT_EQ(Publications.NombreArticles(), 0);
}

TEST_F(BaseReferencees, SuppressionRefuseeEtSesDetails) {
    const uint32_t a = Classe("A");
    const uint32_t b = Classe("B");
    const uint32_t e1 = Eleve(a);
    const uint32_t e2 = Eleve(b, a);
    Documents.Creer(Doc(TypeGenreRessourceRef::grClasse, b));

    const QString base = QStringLiteral("Tentative de suppression d'un article référencé");
    auto supprimer = [&] { Classes.Supprimer(Liste({b, a})); };
    EXPECT_EQ(MessageDe<EExceptionReferencementArticleSurSuppression>(supprimer), base);

    // The option is shared by the whole program: its value is kept and put back at the end so that
    // later tests see the short message again.
    const bool ancien = TOptionsExceptionsXi::DetailsDiagnostic();
    TOptionsExceptionsXi::SetDetailsDiagnostic(true);
    try {
        supprimer();
        ADD_FAILURE();
    } catch (const EExceptionReferencementArticleSurSuppression &e) {
        EXPECT_TRUE(e.Message().startsWith(base));
        // The details cover the whole deletion: e1 refers to a, e2 to both classes and the
        // document to b. e2 is listed once.
        EXPECT_TRUE(e.Message().contains(
            QStringLiteral("TXiEleveRef (%1, %2), TXiDocumentRef (1)").arg(e1).arg(e2)))
            << e.Message().toStdString();
        // The row reported is a, number 1, although b comes first in the list given.
        EXPECT_EQ(e.Numero(), a);
        EXPECT_EQ(e.NomTable(), "TXiClasseRef");
    }
    TOptionsExceptionsXi::SetDetailsDiagnostic(ancien);
    EXPECT_EQ(Classes.NombreArticles(), 2);
}

TEST_F(BaseReferencees, QuestionsSurLesLignesReferencees) {
    const uint32_t a = Classe("A");
    const uint32_t b = Classe("B");
    const uint32_t e1 = Eleve(a, a);
    const uint32_t e2 = Eleve(a, b);
    Documents.Creer(Doc(TypeGenreRessourceRef::grClasse, a));
    const TReferencementsXi &c = Classes.Referencements();

    // Field occurrences: e1 twice, e2 once, the document once.
    EXPECT_EQ(NombreReferences(Classes, a), 4);
    // Restricted to the pupils, the count loses the document: two fields of e1 and one of e2.
    EXPECT_EQ(c.NombreDeReferencements(a, Eleves), 3);
    EXPECT_EQ(NombreReferencements(Classes, b), 1);
    // Lists rows, not fields: e1 appears once although both its fields name this class.
    EXPECT_EQ(NumerosReferencant(Classes, a, Eleves), Liste({e1, e2}));
    EXPECT_TRUE(ArticleReferenceDansTables(Classes, a, {&Documents}));
    EXPECT_FALSE(ArticleReferenceDansTables(Classes, b, {&Documents, &Publications}));
    // The classes given are left out of the search. Class b is held only by e2, so leaving out the
    // documents changes nothing, while leaving out the pupils makes it unreferenced.
    EXPECT_TRUE(c.EstReferenceHorsTables(b, {TXiDocumentRef::ClassType()}));
    EXPECT_FALSE(c.EstReferenceHorsTables(b, {TXiEleveRef::ClassType()}));
    // Leaving out a base class leaves out the tables derived from it, here all of them.
    EXPECT_FALSE(c.EstReferenceHorsTables(a, {TXiClientServeur_::ClassType()}));
    EXPECT_FALSE(c.EstReference(0));
    // One entry per declaration towards the table.
    EXPECT_EQ(TablesReferencantes(Classes),
              (QList<TXiClientServeur_ *>{&Eleves, &Eleves, &Documents}));

    const TReferencementsXi &d = Documents.Referencements();
    EXPECT_EQ(d.TableReferenceeDeClasse(TXiPublicationRef::ClassType()), &Publications);
    EXPECT_EQ(d.TableReferenceeDeClasse(TXiDocumentRef::ClassType()), nullptr);
    EXPECT_EQ(d.ClassesReferencees(),
              (QList<TClass>{TXiClasseRef::ClassType(), TXiEleveRef::ClassType(),
                             TXiPublicationRef::ClassType()}));
    EXPECT_TRUE(d.ChampsAutoReferences().isEmpty());
    // Genre helps to choose the target of another field but is not itself a reference.
    EXPECT_FALSE(
        ResoudreReference(Documents, Champ(Documents, "Genre"), Documents.Get(1)).EstReference);
    const TResolutionReference precedente =
        ResoudreReference(Eleves, Champ(Eleves, "NumeroClassePrecedente"), Eleves.Get(e1));
    EXPECT_EQ(precedente.Numero, a);

    const QList<TReferenceSortante> sortantes = Eleves.Referencements().ReferencesSortantes(e2);
    // One entry per filled field, in declaration order: the class first, then the previous class.
    ASSERT_EQ(sortantes.size(), 2);
    EXPECT_EQ(sortantes[0].Table, &Classes);
    EXPECT_EQ(sortantes[0].Numero, a);
    EXPECT_EQ(sortantes[1].Numero, b);
    // Empty values and genres without table are skipped.
    const TypeDocumentRef salle = Doc(TypeGenreRessourceRef::grSalle, 7);
    EXPECT_TRUE(d.ReferencesSortantes(&salle).isEmpty());
}

TEST_F(BaseReferencees, IndexDesReferences) {
    const TReferencementsXi &e = Eleves.Referencements();
    // The table's order on (NumeroClasse, Nom) serves the first field; the second keeps its own.
    EXPECT_EQ(&e.Declares()[0]->Index(), Eleves.IndexClasseNom());
    // The proposed order starts with NumeroClasse, so it cannot serve a search on the previous
    // class.
    EXPECT_NE(&e.Declares()[1]->Index(), Eleves.IndexClasseNom());
    EXPECT_EQ(e.Declares()[1]->Index().Comparateur().ToString(), "[NumeroClassePrecedente]");
    // Genre leads the key because the same number can name a row in several tables; number 1 of
    // one genre must not be found for another.
    EXPECT_EQ(Documents.Referencements().Declares()[0]->Index().Comparateur().ToString(),
              "[Genre, NumeroRessource]");

    // Lookups follow the rows' changes.
    const uint32_t a = Classe("A");
    const uint32_t b = Classe("B");
    const uint32_t n = Eleve(a, 0, "x");
    TypeEleveRef r = *Eleves.Get(n);
    r.NumeroClasse = b;
    // The change must move the row within the index: class a is released and class b becomes
    // referenced.
    Eleves.Modifier(n, r);
    EXPECT_FALSE(Classes.Referencements().EstReference(a));
    EXPECT_TRUE(Classes.Referencements().EstReference(b));
    // Emptying the referencing table has to empty its reference index too, or class b would still
    // look held.
    Eleves.Vider();
    EXPECT_FALSE(Classes.Referencements().EstReference(b));
}

TEST_F(BaseReferencees, TraductionDesReferences) {
    const uint32_t p1 = Publication(0);
    const uint32_t p2 = Publication(Publications.IdentDeNumero(p1));
    // A copy of the row: the translation rewrites this record, not the stored one.
    TypePublicationRef r = *Publications.Get(p2);
    QStringList vus;
    Publications.Referencements().TraduireReferences(&r, [&](TXiClientServeur_ *t, uint32_t n,
                                                             bool parIdent, bool nullOk) {
        vus << QStringLiteral("%1 %2 %3 %4").arg(t->NomClasse()).arg(n).arg(parIdent).arg(nullOk);
        // The returned value is written into the field in place of the one read, whether or not a
        // row carries it.
        return 42u;
    });
    EXPECT_EQ(vus, QStringList{QStringLiteral("TXiPublicationRef %1 1 1").arg(p1)});
    EXPECT_EQ(r.IdentPere, 42u);

    // The check comes first: nothing is visited.
    vus.clear();
    // After the first pass the record holds 42, which is no publication's Ident, so the check
    // fails before the function is called once.
    EXPECT_THROW(Publications.Referencements().TraduireReferences(
                     &r,
                     [&](TXiClientServeur_ *, uint32_t, bool, bool) {
                         vus << "visite";
                         return 0u;
                     }),
                 EExceptionReferencementInvalide);
    EXPECT_TRUE(vus.isEmpty());
}

TEST(Referencement, TablesDetruitesDansUnOrdreQuelconque) {
    // Held by pointer so that the test can choose the order in which the tables are destroyed.
    auto classes = std::make_unique<TXiClasseRef>();
    auto eleves = std::make_unique<TXiEleveRef>(*classes);
    auto autres = std::make_unique<TXiEleveRef>(*classes);
    eleves->DeclarerReferencements();
    autres->DeclarerReferencements();
    const uint32_t a = classes->Creer(TypeClasseRef{0, "A"});
    eleves->Creer(TypeEleveRef{0, a, 0, {}});
    // Two pupil tables with two references each, 2 * 2 = 4 incoming references; destroying one
    // table must take away its two.
    EXPECT_EQ(classes->Referencements().Entrants().size(), 4u);

    // A referencing table goes: the target forgets its references.
    autres.reset();
    EXPECT_EQ(classes->Referencements().Entrants().size(), 2u);
    EXPECT_TRUE(classes->Referencements().EstReference(a));

    // The target goes: the references point at nothing and refuse every value but 0.
    classes.reset();
    const TReferencement &r = *eleves->Referencements().Declares()[0];
    EXPECT_EQ(r.ToString(), "TXiEleveRef : NumeroClasse -> NIL");
    EXPECT_TRUE(r.Cibles().isEmpty());
    // The number was valid while the table lived. Without a target, no number can be matched to a
    // row, so it is refused.
    EXPECT_THROW(eleves->Creer(TypeEleveRef{0, a, 0, {}}), EExceptionReferencementInvalide);
}

// An index that leaves rows out would hide the rows that refer through it from the
// deletion check: a reference does not take it, and keeps an index of its own.
TEST(Referencement, IndexPartielRefusePourLesReferences) {
    using TIndexEleves = TIndexComparaison<TypeEleveRef>;
    // Returns true for the rows to keep, so a pupil named "x" is left out. The untyped pointer
    // must point to a TypeEleveRef.
    const auto sansX = [](const void *ARecord) {
        return static_cast<const TypeEleveRef *>(ARecord)->Nom != QStringLiteral("x");
    };
    const struct {
        const char *Cas;
        std::function<TIndexEleves *(TXiEleveRef &, const TFiltreArticle &)> Index;
    } cas[] = {
        {"filtre",
         [](TXiEleveRef &t, const TFiltreArticle &f) {
             return TIndexEleves::CreerDepuisChampsAvecMode(t, TAuxDeclIndex::Unique(false),
                                                            {"NumeroClassePrecedente"}, f);
         }},
        {"mode par ligne",
         [](TXiEleveRef &t, const TFiltreArticle &f) {
             return TIndexEleves::CreerDepuisChampsAvecMode(
                 t, TAuxDeclIndex::ParArticle([f](const void *r) {
                     // Turns the same test into a mode per row. The filter is captured by copy
                     // because this function is kept by the index and called after the enclosing
                     // call has returned.
                     return f(r) ? TypeModeIndexation::modeNonUnique
                                 : TypeModeIndexation::modeNonIndexe;
                 }),
                 {"NumeroClassePrecedente"});
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        TXiClasseRef classes;
        TXiEleveRef eleves{classes};
        TIndexEleves *partiel = c.Index(eleves, sansX);
        // Both ways of leaving rows out must be recognised when the index is proposed, before any
        // row exists.
        EXPECT_EQ(MessageDe<Exception>([&] { eleves.Referencements().ProposerIndex(*partiel); }),
                  QStringLiteral("Index incomplet refusé pour les références : TXiEleveRef "
                                 "[NumeroClassePrecedente]"));
        eleves.DeclarerReferencements();
        // The second reference is on NumeroClassePrecedente, the very field of the partial index,
        // so it would be the natural candidate; the reference must have another one.
        EXPECT_NE(&eleves.Referencements().Declares()[1]->Index(), partiel);
        const uint32_t a = classes.Creer(TypeClasseRef{0, "A"});
        const uint32_t b = classes.Creer(TypeClasseRef{0, "B"});
        // Named "x", this pupil is missing from the partial index and is the only row that refers
        // to class a. A search through that index would find nothing and let the class be deleted.
        eleves.Creer(TypeEleveRef{0, b, a, "x"});
        EXPECT_TRUE(classes.Referencements().EstReference(a));
        EXPECT_THROW(classes.Supprimer(Liste({a})), EExceptionReferencementArticleSurSuppression);
        EXPECT_TRUE(classes.Existe(a));
    }
}
