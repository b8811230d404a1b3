/*
 * Checks the arrays of cardinals and strings: capacity, sorting, search, removal, copies,
 * iteration, stored form and links to their element types. Two options govern most results: an
 * array always kept sorted ignores requested positions, and one that refuses duplicates is always
 * sorted too. Contents are compared as joined text, and errors as class name and message. Sort
 * results are checked against a plain recursive quicksort, because the order left among equal
 * elements is part of what is expected. Stored forms go through a binary formatter, both to files
 * of bytes and back.
 */
#include "core/conteneurs/ArrayOfCardinal.h"
#include "core/conteneurs/ArrayOfNumero.h"
#include "core/conteneurs/ArrayOfString.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/OutilsSerialisation.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <random>

namespace {

// Capacity 0 and increment 100, with duplicates allowed and no sorting, so the texts stay in the
// order given.
TObjetPossede<TArrayOfString> Chaines(std::initializer_list<const char *> ATextes = {}) {
    auto a = CreerPossede<TArrayOfString>(0u, 100u);
    for (const char *t : ATextes) a->Ajouter(QString::fromUtf8(t));
    return a;
}

TObjetPossede<TArrayOfCardinal> Nombres(std::initializer_list<uint32_t> AValeurs = {}) {
    auto a = CreerPossede<TArrayOfCardinal>(0u, 100u);
    a->AjouterTableau(AValeurs);
    return a;
}

QString Texte(const TArrayOfString &AArray) {
    QStringList r;
    for (const QString &s : AArray) r.append(s);
    return r.join(u'|');
}

// Taken by the base class, so that arrays of TArrayOfCardinal and of TArrayOfNumero both fit.
QString Texte(const TArrayOfCardinal_ &AArray) { return CardinalsEnTexte(AArray.ToArray()); }

QString MessageDe(const std::function<void()> &AAction) {
    try {
        AAction();
    } catch (const Exception &e) {
        return e.ClassName() + QStringLiteral(": ") + e.Message();
    }
    // A missing exception becomes a readable text mismatch. Exceptions of other types are not
    // caught and fail the test directly.
    return QStringLiteral("aucune erreur");
}

// The array's quicksort as written, recursive: the reference of the order it leaves.
void TriReference(QStringList &AElements, int ABas, int AHaut, uint32_t AMode) {
    // The middle element moves to the front as pivot, strictly smaller ones gather behind it, then
    // it takes its final place. From c, b, a: b is swapped to the front (b, c, a), a passes before
    // c (b, a, c), and the last swap gives a, b, c. Equal elements are not kept in their first
    // order.
    if (AHaut <= ABas) return;
    AElements.swapItemsAt((ABas + AHaut) >> 1, ABas);
    int dernier = ABas;
    for (int i = ABas + 1; i <= AHaut; ++i)
        if (TMethodesString::Comparer(AElements[i], AElements[ABas], AMode) == -1)
            AElements.swapItemsAt(++dernier, i);
    AElements.swapItemsAt(ABas, dernier);
    // With all elements equal, nothing is smaller than the pivot and each level removes just one
    // element. The depth then equals the length, so the reference is used only on short lists.
    TriReference(AElements, ABas, dernier - 1, AMode);
    TriReference(AElements, dernier + 1, AHaut, AMode);
}

// Notes what is written: element names, and values as text.
class TFormateurJournal : public TBinaryFormatter {
public:
    // The base gets no stream; the overrides below gather the output in Journal.
    TFormateurJournal() : TBinaryFormatter(QStringConverter::Utf8, nullptr, false) {}
    void WriteStartElement(const QString &ANom) override { Journal += u'<' + ANom + u'>'; }
    void WriteEndElement() override { Journal += QStringLiteral("</>"); }
    void WriteInteger(int32_t AValeur) override { Journal += QString::number(AValeur); }
    void WriteBoolean(bool AValeur) override { Journal += AValeur ? u'V' : u'F'; }
    void WriteString(const QString &AValeur) override { Journal += u'"' + AValeur + u'"'; }
    QString Journal;
};

// The stored form of an array of cardinals, up to its count.
const char *const EnteteCardinaux = "00000000 64000000 00 01 00000000 03000000 4E494C 00 01";

} // namespace

TEST(CustomArray, EtatInitialEtCapacite) {
    const auto a = CreerPossede<TArrayOfCardinal>(7u, 2u);
    // An empty array counts as sorted; appending without a sort clears the flag.
    EXPECT_TRUE(a->Trie());
    EXPECT_TRUE(a->DoublonsAutorises());
    EXPECT_FALSE(a->ToujoursTrie());
    EXPECT_FALSE(a->LibererElements());
    EXPECT_EQ(a->ModeComparaison(), 0u);
    EXPECT_EQ(a->GetTaille(), 7);
    EXPECT_EQ(a->IncrementTaille(), 2u);

    // The capacity grows by the increment when the count reaches it, by one when the
    // increment is 0, and neither Vider nor Compacter shrinks it.
    QList<int32_t> tailles;
    // With capacity 7 and increment 2, the eighth addition raises it to 9 and the tenth to 11.
    for (uint32_t i = 0; i < 10; ++i) {
        a->Ajouter(i);
        tailles.append(a->GetTaille());
    }
    EXPECT_EQ(tailles, (QList<int32_t>{7, 7, 7, 7, 7, 7, 7, 9, 9, 11}));
    a->SetIncrementTaille(0);
    // The eleventh element still fits in 11; the twelfth needs one more place, and an increment of
    // 0 adds exactly one.
    a->Ajouter(10);
    a->Ajouter(11);
    EXPECT_EQ(a->GetTaille(), 12);
    a->Compacter();
    EXPECT_EQ(a->GetTaille(), 12);
    a->SetTaille(20);
    EXPECT_EQ(a->GetTaille(), 20);
    a->Vider();
    EXPECT_EQ(a->GetNombreElements(), 0);
    EXPECT_EQ(a->GetTaille(), 20);

    const auto s = Chaines({"", "x"});
    // Reading outside the bounds gives the default value and is no error.
    EXPECT_EQ(s->GetElement(-1), QString());
    EXPECT_EQ(s->GetElement(2), QString());
    EXPECT_TRUE(s->EstElementNul(-1));
    // An empty string counts as null, like a position outside the bounds.
    EXPECT_TRUE(s->EstElementNul(0));
    EXPECT_FALSE(s->EstElementNul(1));
    const auto n = Nombres({0});
    EXPECT_EQ(n->GetElement(-1), 0u);
    EXPECT_TRUE(n->EstElementNul(-1));
    EXPECT_FALSE(n->EstElementNul(0)); // a number is never null
}

TEST(CustomArray, OptionsDeTri) {
    const auto a = Nombres({3, 1, 3});
    // The call sorts the array and keeps it sorted from then on, but removes nothing.
    a->SetDoublonsAutorises(false);
    EXPECT_EQ(Texte(*a), QStringLiteral("1, 3, 3"));
    EXPECT_TRUE(a->ToujoursTrie());
    EXPECT_TRUE(a->DoublonsAutorises()); // kept: duplicates are present

    // A pair of booleans selects another constructor than the pair of numbers. When the second is
    // true, duplicates are refused and the array is always sorted; the increment is 100 in either
    // case.
    const auto refuse = CreerPossede<TArrayOfNumero>(false, true);
    EXPECT_TRUE(refuse->ToujoursTrie());
    EXPECT_FALSE(refuse->DoublonsAutorises());
    const auto libre = CreerPossede<TArrayOfNumero>(false, false);
    EXPECT_FALSE(libre->ToujoursTrie());
    EXPECT_TRUE(libre->DoublonsAutorises());
    EXPECT_EQ(libre->GetTaille(), 0);
    EXPECT_EQ(libre->IncrementTaille(), 100u);

    // A sort in another mode, remembered with its parameter.
    const auto b = Nombres({2, 5, 1});
    // Any object will do as parameter: only its identity is checked, after the sort has remembered
    // it.
    const auto parametre = Chaines();
    const TPtr<IInterface> p(parametre->CommeInterface());
    b->Trier(1, p);
    // Mode 1 gives descending order.
    EXPECT_EQ(Texte(*b), QStringLiteral("5, 2, 1"));
    EXPECT_TRUE(b->Trie());
    EXPECT_EQ(b->ModeComparaison(), 1u);
    EXPECT_EQ(b->ParamComparaison(), p);
    EXPECT_FALSE(b->ContientDoublons(1, p));
    // The array becomes 5, 2, 1, 2. The two equal elements are not neighbours, so comparing
    // adjacent ones would miss them.
    b->Ajouter(2);
    EXPECT_FALSE(b->Trie());
    EXPECT_TRUE(b->ContientDoublons(1, p)); // every pair, now that it is unsorted
    EXPECT_TRUE(b->ContientDoublons(0, nullptr));
}

TEST(CustomArray, AjoutsEtEcrituresPositionnelles) {
    const auto a = CreerPossede<TArrayOfNumero>(false, true);
    EXPECT_EQ(a->Ajouter(5), 0); // empty: at 0
    EXPECT_EQ(a->Ajouter(2), 0);
    EXPECT_EQ(a->Ajouter(9), 2);
    EXPECT_EQ(a->Ajouter(5), 1); // present, refused: its position
    EXPECT_EQ(Texte(*a), QStringLiteral("2, 5, 9"));
    // On an array always kept sorted, writing or inserting at a chosen position does nothing,
    // since it could break the order.
    a->SetElement(0, 7);
    a->InsererA(1, 0);
    EXPECT_EQ(Texte(*a), QStringLiteral("2, 5, 9"));
    EXPECT_TRUE(a->Contient(9));
    EXPECT_FALSE(a->Contient(3));

    // Strings ignore case: duplicates refused, Abc is abc; allowed, it goes before them.
    const auto s = Chaines({"abc"});
    s->SetDoublonsAutorises(false);
    EXPECT_EQ(s->Ajouter(QStringLiteral("Abc")), 0);
    EXPECT_EQ(Texte(*s), QStringLiteral("abc"));
    // Allowing duplicates again does not end the sorting, so the next addition still looks for its
    // place.
    s->SetDoublonsAutorises(true);
    EXPECT_EQ(s->Ajouter(QStringLiteral("ABC")), 0);
    EXPECT_EQ(Texte(*s), QStringLiteral("ABC|abc"));

    // Unsorted: appended, written and inserted where asked.
    const auto l = Chaines({"b", "a"});
    // From b, a, c: writing at 3 is past the end and ignored, inserting at 3 is the end and
    // accepted, inserting at 5 is past the new end of 4 and ignored.
    EXPECT_EQ(l->Ajouter(QStringLiteral("c")), 2);
    l->SetElement(0, QStringLiteral("x"));
    l->SetElement(3, QStringLiteral("hors"));
    l->InsererA(QStringLiteral("y"), 3);
    l->InsererA(QStringLiteral("z"), 5);
    l->InsererA(QStringLiteral("w"), 0);
    EXPECT_EQ(Texte(*l), QStringLiteral("w|x|a|c|y"));
}

TEST(CustomArray, Recherches) {
    // When the value is not found, the position still tells something. Forwards in the sorted
    // array it is the place for insertion: 4 gives 3, just before 5. Backwards it is the last
    // smaller element: 4 gives 2, and 0 gives -1. A scan that fails gives the count forwards and
    // -1 backwards, while a start beyond the end comes back unchanged, as 9 does.
    struct Cas {
        bool trie;
        uint32_t valeur;
        int32_t debut;
        bool avant;
        bool trouve;
        int32_t position;
    };
    // 1, 3, 3, 5 sorted (bisection), then 5, 3, 1, 3 unsorted (scan).
    const Cas cas[] = {
        {true, 3, 0, true, true, 1},     {true, 4, 0, true, false, 3},
        {true, 3, 2, true, true, 2},     {true, 3, 3, false, true, 2},
        {true, 4, 3, false, false, 2},   {true, 0, 3, false, false, -1},
        {true, 9, 0, true, false, 4},    {true, 3, 4, true, false, 4},
        {true, 3, -1, false, false, -1}, {false, 3, 0, true, true, 1},
        {false, 3, 2, true, true, 3},    {false, 3, 2, false, true, 1},
        {false, 7, 0, true, false, 4},   {false, 7, 3, false, false, -1},
        {false, 3, 9, true, false, 9},
    };
    const auto trie = Nombres({3, 1, 5, 3});
    trie->SetToujoursTrie(true);
    const auto libre = Nombres({5, 3, 1, 3});
    for (const Cas &c : cas) {
        // Set to a value no case expects, so a position left unwritten shows.
        int32_t p = -99;
        EXPECT_EQ((c.trie ? trie : libre)->Chercher(c.valeur, p, c.debut, c.avant), c.trouve)
            << c.trie << " " << c.valeur << " " << c.debut;
        EXPECT_EQ(p, c.position) << c.trie << " " << c.valeur << " " << c.debut;
    }
    int32_t p = 0;
    EXPECT_FALSE(Nombres()->Chercher(1, p, 0, true));
    // For an empty array the place for insertion is 0.
    EXPECT_EQ(p, 0);
    // Under another mode than the array's sort: a scan.
    EXPECT_TRUE(trie->Chercher(5, 1, nullptr, p, 0, true));
    EXPECT_EQ(p, 3);
}

TEST(CustomArray, Retraits) {
    const auto s = Chaines({"a", "b", "B", "b"});
    // The second argument limits the removals. Three elements equal "b" when case is ignored; two
    // go, "B" among them, and the result is the number removed.
    EXPECT_EQ(s->Retirer(QStringLiteral("b"), 2), 2u);
    EXPECT_EQ(Texte(*s), QStringLiteral("a|b"));
    EXPECT_FALSE(s->RetirerTout(QStringLiteral("x")));
    // A limit of 0 removes nothing, even though the value is present.
    EXPECT_EQ(s->Retirer(QStringLiteral("a"), 0), 0u);

    const auto t = Nombres({2, 3, 2, 1, 2});
    t->SetToujoursTrie(true);
    EXPECT_EQ(t->Retirer(2, 2), 2u);
    EXPECT_EQ(Texte(*t), QStringLiteral("1, 2, 3"));
    // Positions outside the bounds are ignored; only the last of these three calls removes
    // something, the leading 1.
    t->Supprimer(3);
    t->Supprimer(-1);
    t->Supprimer(0);
    EXPECT_EQ(Texte(*t), QStringLiteral("2, 3"));

    // Many duplicates, scattered or sorted: one pass, no recursion.
    constexpr uint32_t n = 200000;
    const auto m = Nombres();
    // Three elements in four are 0, the others being 3, 7, 11 and so on; a quarter of n remains
    // after the removal.
    for (uint32_t i = 0; i < n; ++i) m->Ajouter(i % 4 == 3 ? i : 0);
    EXPECT_TRUE(m->RetirerTout(0));
    EXPECT_EQ(m->GetNombreElements(), int32_t(n / 4));
    EXPECT_EQ(m->GetElement(0), 3u);
    EXPECT_EQ(m->GetElement(1), 7u);
    for (uint32_t i = 0; i < n; ++i) m->Ajouter(0);
    m->SetToujoursTrie(true);
    // The n zeros added are now together at the front. Removing n - 1 of them leaves one, followed
    // by 3.
    EXPECT_EQ(m->Retirer(0, n - 1), n - 1);
    EXPECT_EQ(m->GetElement(0), 0u);
    EXPECT_EQ(m->GetElement(1), 3u);
    // The limit is above what is left, so the result is the single removal actually made.
    EXPECT_EQ(m->Retirer(0, 5), 1u);
    EXPECT_EQ(m->GetNombreElements(), int32_t(n / 4));
}

TEST(CustomArray, LeTriEstCeluiDuTableau) {
    const char *const lettres[] = {"a", "A", "b", "B", "c"};
    // The seed is fixed, so each run sorts the same lists.
    std::mt19937 alea(5);
    for (int taille = 0; taille < 60; ++taille) {
        for (const uint32_t mode : {0u, 1u}) {
            QStringList reference;
            const auto a = Chaines();
            for (int i = 0; i < taille; ++i) {
                // One length in three draws only from "a" and "A", which compare equal. The
                // expected order then comes from the swaps alone, and the text comparison, which
                // sees case, reveals any difference.
                const QString s = QString::fromLatin1(lettres[alea() % (taille % 3 == 0 ? 2 : 5)]);
                reference.append(s);
                a->Ajouter(s);
            }
            // The reference must receive the same elements in the same starting order, since its
            // result among equals depends on it.
            TriReference(reference, 0, int(reference.size()) - 1, mode);
            a->Trier(mode, nullptr);
            EXPECT_EQ(Texte(*a), reference.join(u'|')) << taille << " " << mode;
        }
    }

    // A long run of equal but distinct strings, in the same order as the quicksort.
    QStringList reference;
    const auto a = Chaines();
    for (int i = 0; i < 1000; ++i) {
        const QString s = i % 3 ? QStringLiteral("x") : QStringLiteral("X");
        reference.append(s);
        a->Ajouter(s);
    }
    TriReference(reference, 0, int(reference.size()) - 1, 0);
    a->Trier(0, nullptr);
    EXPECT_EQ(Texte(*a), reference.join(u'|'));
}

TEST(CustomArray, LesLonguesSuitesDEgauxSeTrientSansRecursion) {
    const auto a = Nombres();
    // One 1 among 299999 equal values. A recursion that drops one element per level would go about
    // 300000 levels deep here.
    for (uint32_t i = 0; i < 300000; ++i) a->Ajouter(i == 1000 ? 1 : 4);
    a->Trier(1, nullptr);
    EXPECT_EQ(a->GetElement(299999), 1u);
    // In descending mode the 4s come first and the lone 1 last.
    EXPECT_EQ(a->GetElement(0), 4u);
    const auto s = Chaines();
    for (int i = 0; i < 300000; ++i) s->Ajouter(i % 2 ? QStringLiteral("x") : QStringLiteral("X"));
    // Refusing duplicates sorts this run of equal strings too. The flag stays on because
    // duplicates exist, and all 300000 strings are kept.
    s->SetDoublonsAutorises(false);
    EXPECT_TRUE(s->ToujoursTrie());
    EXPECT_TRUE(s->DoublonsAutorises());
    EXPECT_EQ(s->GetNombreElements(), 300000);

    // Without duplicates, the flag stays off through a sort in another mode.
    const auto d = CreerPossede<TArrayOfNumero>(false, true);
    d->AjouterTableau(std::initializer_list<uint32_t>{2, 1, 3});
    d->Trier(1, nullptr);
    EXPECT_EQ(Texte(*d), QStringLiteral("3, 2, 1"));
    EXPECT_FALSE(d->DoublonsAutorises());
}

TEST(CustomArray, DeplacementsEtEchanges) {
    const auto a = Chaines({"a", "b", "c"});
    // The element is taken out and the following ones close the gap, so a ends in third place;
    // this is not an exchange.
    a->Deplacer(0, 2);
    EXPECT_EQ(Texte(*a), QStringLiteral("b|c|a"));
    // The target must be an existing position: 3 equals the count and is refused, unlike in
    // InsererA, where it means the end.
    a->Deplacer(0, 3); // no such place: nothing is lost
    a->Deplacer(-1, 0);
    EXPECT_EQ(Texte(*a), QStringLiteral("b|c|a"));
    a->Trier(0, nullptr);
    // Exchanging two elements of a sorted array clears its sorted flag, as checked below.
    a->Echanger(0, 2);
    EXPECT_EQ(Texte(*a), QStringLiteral("c|b|a"));
    EXPECT_FALSE(a->Trie());
    a->Echanger(0, 5);
    EXPECT_EQ(Texte(*a), QStringLiteral("c|b|a"));
    // This sorts the array again; exchanges and moves are then ignored, as positional writes are.
    a->SetToujoursTrie(true);
    a->Echanger(0, 2);
    a->Deplacer(0, 2);
    EXPECT_EQ(Texte(*a), QStringLiteral("a|b|c"));
}

TEST(CustomArray, CopiesEtClones) {
    const auto a = CreerPossede<TArrayOfNumero>(false, true);
    a->SetLibererElements(true);
    a->AjouterTableau(std::initializer_list<uint32_t>{4, 2, 8});
    const TObjetPossede<TCustomArray> c = a->Cloner();
    // The class is checked first, because the static_cast that follows relies on it.
    ASSERT_EQ(c->ClasseObjet(), TArrayOfNumero::ClassType());
    const auto &clone = static_cast<const TArrayOfNumero &>(*c);
    EXPECT_EQ(Texte(clone), QStringLiteral("2, 4, 8"));
    EXPECT_TRUE(clone.ToujoursTrie());
    EXPECT_FALSE(clone.DoublonsAutorises());
    EXPECT_TRUE(clone.LibererElements());
    // The clone's capacity is the number of its elements, while the increment is copied from the
    // source.
    EXPECT_EQ(clone.GetTaille(), 3);
    EXPECT_EQ(clone.IncrementTaille(), 100u);

    // Another element class is refused before anything is emptied.
    const auto s = Chaines({"x"});
    // The check comes before any change, so the array still holds its three numbers after both
    // refusals.
    EXPECT_EQ(MessageDe([&] { a->Assign(s.get()); }),
              QStringLiteral("EInvalidCast: Transtypage de classe incorrect"));
    EXPECT_EQ(MessageDe([&] { a->AjouterElements(s.get()); }),
              QStringLiteral("EInvalidCast: Transtypage de classe incorrect"));
    EXPECT_EQ(Texte(*a), QStringLiteral("2, 4, 8"));

    // Another class of the same elements is accepted; the array itself as source too.
    const auto n = Nombres({1, 1});
    // The number of elements to copy must be fixed before the first addition: with the live count,
    // each addition would push the end further and the loop would not finish.
    n->AjouterElements(n.get());
    EXPECT_EQ(Texte(*n), QStringLiteral("1, 1, 1, 1"));
    n->AjouterElements(a.get());
    EXPECT_EQ(Texte(*n), QStringLiteral("1, 1, 1, 1, 2, 4, 8"));
    n->RetirerElements(a.get());
    EXPECT_EQ(Texte(*n), QStringLiteral("1, 1, 1, 1"));
    // Here the source shrinks as its elements are removed, and the array must still end up empty.
    n->RetirerElements(n.get());
    EXPECT_EQ(n->GetNombreElements(), 0);
    n->Assign(a.get());
    EXPECT_EQ(Texte(*n), QStringLiteral("2, 4, 8"));
    // Assign carries over the sorting options along with the elements.
    EXPECT_TRUE(n->ToujoursTrie());
}

TEST(CustomArray, LIterateurVoitLeTableauVivant) {
    const auto a = Nombres({1, 2});
    QList<uint32_t> vus;
    TIterateurArrayOfCardinal_ i = a->GetEnumerator();
    // MoveNext must look at the current count each time. Reading 1 adds 11 and reading 2 adds 12;
    // both are then visited, and being 3 or more they add nothing.
    while (i.MoveNext()) {
        const uint32_t v = i.GetCurrent();
        vus.append(v);
        if (v < 3) a->Ajouter(v + 10);
    }
    EXPECT_EQ(vus, (QList<uint32_t>{1, 2, 11, 12}));
    const auto s = Chaines({"a"});
    QStringList lus;
    for (const QString &t : *s) {
        lus.append(t);
        // Adding stops once three strings have been read, otherwise the loop would feed itself
        // without end.
        if (lus.size() < 3) s->Ajouter(t + u'+');
    }
    EXPECT_EQ(lus.join(u'|'), QStringLiteral("a|a+|a++"));
}

TEST(CustomArray, FormeStockee) {
    const auto a = Nombres({3, 1});
    // The array is not sorted, so its elements are written in the order they were added, 3 before
    // 1.
    const QByteArray octets =
        Ecrire([&](TBinaryFormatter *f) { a->Serialiser(f, TFSTout::ClassType()); });
    EXPECT_EQ(
        octets,
        Hex("64000000 64000000 00 00 00000000 03000000 4E494C 00 01 02000000 03000000 01000000"));

    // Through the object protocol, with every option, a capacity above the count and a
    // parameter object written in the same format.
    const auto parametre = Chaines({"p"});
    const auto n = CreerPossede<TArrayOfNumero>(7u, 5u);
    n->SetLibererElements(true);
    n->AjouterTableau(std::initializer_list<uint32_t>{9, 4, 4, 1});
    // The sort is made before the always-sorted option is set; the option must keep mode 1 and its
    // parameter, not go back to mode 0.
    n->Trier(1, TPtr<IInterface>(parametre->CommeInterface()));
    n->SetToujoursTrie(true);
    const QByteArray objet = Ecrire(
        [&](TBinaryFormatter *f) { f->WriteObject(n->CommeInterface(), TFSTout::ClassType()); });
    const auto f = Lecteur(objet);
    const TPtr<IInterface> lu = f->ReadObject(TFSTout::ClassType());
    // The reader must stop exactly at the end of the object: bytes left over would be taken as the
    // start of whatever follows.
    EXPECT_EQ(Restant(f.get()), 0);
    // The concrete class has to come back, not just some array of cardinals.
    auto *b = dynamic_cast<TArrayOfNumero *>(lu.get());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetTaille(), 7);
    EXPECT_EQ(b->IncrementTaille(), 5u);
    EXPECT_TRUE(b->LibererElements());
    EXPECT_TRUE(b->Trie());
    EXPECT_EQ(b->ModeComparaison(), 1u);
    EXPECT_TRUE(b->ToujoursTrie());
    EXPECT_TRUE(b->DoublonsAutorises());
    EXPECT_EQ(Texte(*b), QStringLiteral("9, 4, 4, 1"));
    // The parameter comes back as a new object, so it is compared by content and not by identity.
    auto *p = dynamic_cast<TArrayOfString *>(b->ParamComparaison().get());
    ASSERT_TRUE(p);
    EXPECT_EQ(Texte(*p), QStringLiteral("p"));

    // An accented letter covers text longer in UTF-8 than in characters, and the empty string must
    // keep its place between the two others.
    const auto s = Chaines({"é", "", "z"});
    const auto fs = Lecteur(Ecrire(
        [&](TBinaryFormatter *e) { e->WriteObject(s->CommeInterface(), TFSTout::ClassType()); }));
    const TPtr<IInterface> ls = fs->ReadObject(TFSTout::ClassType());
    auto *t = dynamic_cast<TArrayOfString *>(ls.get());
    ASSERT_TRUE(t);
    EXPECT_EQ(Texte(*t), QStringLiteral("é||z"));
    EXPECT_FALSE(t->Trie());
}

TEST(CustomArray, LesNombresHostilesEchouent) {
    struct Cas {
        const char *nom, *octets;
    };
    // Each entry is placed after a valid header. A count that cannot be met by the bytes that
    // follow must end in a read error, whether it is huge, negative, larger than the elements
    // present or itself cut short.
    const Cas refuses[] = {
        {"nombre immense", "FFFFFF7F"},
        {"nombre negatif", "FFFFFFFF"},
        {"elements manquants", "03000000 01000000 02000000"},
        {"nombre tronque", "0300"},
    };
    for (const Cas &c : refuses) {
        const auto a = Nombres({5});
        const auto f = Lecteur(Hex(EnteteCardinaux) + Hex(c.octets));
        EXPECT_EQ(MessageDe([&] { a->Deserialiser(f.get(), TFSTout::ClassType()); }),
                  QStringLiteral("EReadError: Erreur de lecture du flux"))
            << c.nom;
    }
    // Strings: the count is refused before any is made, each taking at least 4 bytes.
    const auto s = Chaines();
    // Three strings are announced but ten bytes follow. At no less than 4 bytes each, three
    // strings need 12, so the count alone is enough to refuse.
    const auto f = Lecteur(Hex("00000000 64000000 00 01 00000000 03000000 4E494C 00 01 03000000 "
                               "01000000 61 01000000 62"));
    EXPECT_EQ(MessageDe([&] { s->Deserialiser(f.get(), TFSTout::ClassType()); }),
              QStringLiteral("EReadError: Erreur de lecture du flux"));

    // Through the object protocol the half-read array is freed.
    const QByteArray objet =
        Ecrire([](TBinaryFormatter *e) { e->WriteString(QStringLiteral("TARRAYOFCARDINAL")); }) +
        Hex(EnteteCardinaux) + Hex("FFFFFF7F");
    EXPECT_EQ(MessageDe([&] { Lecteur(objet)->ReadObject(TFSTout::ClassType()); }),
              QStringLiteral("EReadError: Erreur de lecture du flux"));

    // A capacity is only a number: a huge one reads without allocating; one below the
    // count read is raised to it.
    const auto g = Nombres();
    // The temporary reader lives until the end of the whole statement, so the raw pointer taken
    // from it stays valid throughout the read.
    g->Deserialiser(
        Lecteur(Hex("FFFFFF7F 64000000 00 01 00000000 03000000 4E494C 00 01 01000000 05000000"))
            .get(),
        TFSTout::ClassType());
    EXPECT_EQ(g->GetTaille(), 0x7FFFFFFF);
    EXPECT_EQ(Texte(*g), QStringLiteral("5"));
    g->Deserialiser(Lecteur(Hex(EnteteCardinaux) + Hex("02000000 05000000 06000000")).get(),
                    TFSTout::ClassType());
    EXPECT_EQ(g->GetTaille(), 0x7FFFFFFF); // not shrunk by a smaller one
    const auto h = Nombres();
    h->Deserialiser(Lecteur(Hex(EnteteCardinaux) + Hex("02000000 05000000 06000000")).get(),
                    TFSTout::ClassType());
    EXPECT_EQ(h->GetTaille(), 2);
    EXPECT_EQ(Texte(*h), QStringLiteral("5, 6"));
}

TEST(CustomArray, FormePourTrace) {
    const auto a = Chaines({"a", "b"});
    const auto f = CreerPossede<TFormateurJournal>();
    // Under TFSPourTrace the class name and the number of elements are written ahead of the
    // fields. Trie is F although "a" and "b" are in order, because additions clear the flag
    // without looking at the values; a missing parameter appears as an object named NIL.
    f->WriteObject(a->CommeInterface(), TFSPourTrace::ClassType());
    EXPECT_EQ(
        f->Journal,
        QStringLiteral("<Objet><NomMetaInfo>\"TARRAYOFSTRING\"</>"
                       "<Classe>\"TArrayOfString\"</><NombreElements>2</><Taille>100</>"
                       "<IncrementTaille>100</><LibererElements>F</><Trie>F</><ModeComparaison>0</>"
                       "<ToujoursTrie>F</><DoublonsAutorises>V</>"
                       "<ParamComparaison><Objet><NomMetaInfo>\"NIL\"</></></>"
                       "<Elements><Element 0>\"a\"</><Element 1>\"b\"</></></>"));
}

TEST(CustomArray, LiensDeMetaInformation) {
    TSectionMetaInfo section;
    struct Cas {
        const char *classe, *type;
        TClass reference;
    };
    const Cas cas[] = {
        {"TARRAYOFSTRING", "STRING", TArrayOfString::ClassType()},
        {"TARRAYOFCARDINAL_", "CARDINAL", TArrayOfCardinal_::ClassType()},
        {"TARRAYOFCARDINAL", "CARDINAL", TArrayOfCardinal::ClassType()},
        {"TARRAYOFNUMERO", "CARDINAL", TArrayOfNumero::ClassType()},
    };
    for (const Cas &c : cas) {
        // Each class must be reachable by its name alone, in capitals, as the stored form names
        // it.
        const TPtr<IMetaInfo> m =
            TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(c.classe));
        ASSERT_TRUE(m) << c.classe;
        EXPECT_TRUE(Supports<IInstanciateur>(m)) << c.classe;
        const TPtr<IAvecMetaInfoTypeElements> type = Interroger<IAvecMetaInfoTypeElements>(m);
        ASSERT_TRUE(type) << c.classe;
        EXPECT_EQ(type->GetMetaInfoTypeElements()->GetNom(), QString::fromLatin1(c.type));
        const TPtr<IInstanciateurArray> i = Interroger<IInstanciateurArray>(m);
        ASSERT_TRUE(i) << c.classe;
        // The instance made here is not freed by its last reference, as checked below, so it needs
        // an owner that frees it.
        const TObjetPossede<TCustomArray> a(i->InstancierArray());
        EXPECT_EQ(a->ClasseObjet(), c.reference);
        EXPECT_FALSE(a->EstAutoLibere());
        EXPECT_EQ(a->GetTaille(), 0);
        EXPECT_EQ(a->IncrementTaille(), 100u);
    }
    // From the element type, the first array class declared for it.
    const auto classeDe = [](const TPtr<IMetaInfo> &AType) {
        return Interroger<IAvecClasseArray>(AType)->GetMetaInfoClasseArray();
    };
    EXPECT_EQ(classeDe(TMethodesString::DeclarerMetaInfo()),
              TArrayOfString::DeclarerMetaInfoClasse().get());
    EXPECT_EQ(classeDe(TMethodesCardinal::DeclarerMetaInfo()),
              TArrayOfCardinal::DeclarerMetaInfoClasse().get());
    for (const char *nom : {"IInstanciateurArray", "IAvecMetaInfoTypeElements", "IAvecClasseArray"})
        EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(nom))) << nom;
}

TEST(CustomArray, LeLienDuTypeSEffaceAvecLaClasse) {
    // A type made for this test alone, so the link declared for the real string type is left
    // untouched.
    const TPtr<TMetaInfo> type = Creer<TMetaInfo>(GuidDe("{9A0C6E2B-55D4-4F43-9B52-6C1E0E6F3A71}"),
                                                  true, QStringLiteral("TYPEESSAI"));
    TPtr<TMetaInfoClasse> classe = Creer<TMetaInfoClasse>(TArrayOfString::ClassType(), nullptr);
    // Kept as a bare pointer, so that classe remains the only counted reference held by this test.
    IMetaInfoClasse *mc = classe.get();
    classe->AjouterExtension(
        IAvecMetaInfoTypeElements::IID,
        TPtr<IAvecConteneur>(
            Creer<TAvecMetaInfoTypeElements>(TPtr<IMetaInfo>(type.get()), mc).get()));
    type->AjouterExtension(IAvecClasseArray::IID,
                           TPtr<IAvecConteneur>(Creer<TAvecClasseArray>(mc).get()));
    const TPtr<IAvecClasseArray> lien = Interroger<IAvecClasseArray>(type.get());
    EXPECT_EQ(lien->GetMetaInfoClasseArray(), mc);
    // Drops the test's reference. If the link on the type held a counted one, the class would live
    // on and the link would still return it; instead it must answer null while the type itself
    // remains.
    classe = nullptr;
    EXPECT_EQ(lien->GetMetaInfoClasseArray(), nullptr);
}
