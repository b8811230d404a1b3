/*
 * Checks how the description of a service interface is laid out for a call, searched by path,
 * coupled and stored. InfoServiceInvocableAuto supplies descriptions already laid out, and the
 * tests compare them with fixed tables, then write them in one of the serialisation formats and
 * read them into an empty object. Parameters carry no offset in the complete form, so its reader
 * computes the layout again. Two tests give that reader bytes built by hand, with sizes or counts
 * it must refuse. The helpers that build them must write the fields in the order in which the
 * reader takes them.
 */
#include "core/serialisation/CroissanceTas.h"
#include "core/serialisation/OutilsSerialisation.h"
#include "core/services/InterfacesEssai.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/SerialisateurParametre.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Positions count from the root of the interface: QueryInterface, _AddRef and _Release hold 0 to
// 2, so the first declared method is 3 and Types is 11. The order must follow the declaration of
// IEssaiDisposition, because GetMethode receives the bare position.
enum Position : int32_t {
    SansParametre = 3,
    AvecConst,
    ResultatChaine,
    ResultatEntier,
    AvecVar,
    Cinq,
    Eleves,
    Somme,
    Types
};

// In both mode columns 1 stands for in, 2 for out and 4 for by reference, so 5 is a const
// reference and 7 an in-out one. ModesAPriori follows from the declaration, Modes is what the
// layout really uses. Offset is in bytes with self at 24, so the first slot after it is 32 and the
// next one 40.
struct CasDisposition {
    int32_t Methode;
    int32_t Parametre;
    const char *Nom;
    TypeModesParametre ModesAPriori;
    TypeModesParametre Modes;
    int32_t Offset;
};
// The parameter index counts the result when there is one. AValeurs is number 1 in Somme yet sits
// at 32, since the result before it comes back in a register and uses no slot. The string result
// of ResultatChaine does use one, which moves A to 40 and B to 48.
const CasDisposition cas[] = {
    // A const record of three bytes stays passed by reference; a const Integer does not.
    {AvecConst, 0, "ATrois", 5, 5, 32},
    {AvecConst, 1, "AEntier", 5, 1, 40},
    // A string result takes the first slot after self.
    {ResultatChaine, 0, "Result", 6, 6, 32},
    {ResultatChaine, 1, "A", 1, 1, 40},
    {ResultatChaine, 2, "B", 1, 1, 48},
    // An Integer result comes back in the register.
    {ResultatEntier, 0, "Result", 6, 2, 0},
    {ResultatEntier, 1, "AReel", 1, 1, 32},
    {AvecVar, 1, "ATexte", 7, 7, 32},
    {Eleves, 1, "AElevesEnErreur", 6, 6, 40},
    // An open array takes two slots.
    {Somme, 1, "AValeurs", 1, 1, 32},
    // A const GUID (16 bytes) stays by reference, a const Double never is.
    {Types, 0, "AGuid", 5, 5, 32},
    {Types, 1, "AReel", 1, 1, 40},
    {Types, 2, "AEnsemble", 1, 1, 48},
    {Types, 3, "ACompacte", 5, 5, 56},
};

// TaillePile covers self and the parameters in slots of 8 bytes, with a minimum of four slots and
// rounding up to 16: self and the four parameters of Types make 40 bytes, hence 48. MasqueSse has
// one bit per slot, set when the slot holds a floating-point value; slot 0 is self.
struct CasMethode {
    int32_t Methode;
    int32_t TaillePile;
    uint8_t MasqueSse;
    bool ResultatDansRegistre;
};
// The mask follows from the offsets above: AReel at 32 is in slot (32 - 24) / 8 = 1 and gives 1 <<
// 1 = 2, while at 40 it is in slot 2 and gives 4. The 6 of Cinq means that slots 1 and 2 are both
// floating point.
const CasMethode casMethodes[] = {
    {SansParametre, 32, 0, false},
    {AvecConst, 32, 0, false},
    {ResultatChaine, 32, 0, false},
    // The double right after self: bit 2; the register result is not counted.
    {ResultatEntier, 32, 2, true},
    {Cinq, 48, 6, false},
    {Somme, 32, 0, true},
    // The const double is in the third register slot.
    {Types, 48, 4, false},
};

TPtr<TInfoServiceInvocableAuto> Description() {
    return InfoServiceInvocableAuto<IEssaiDisposition>();
}

} // namespace

TEST(InfoServiceInvocable, MethodesDeLInterface) {
    const auto d = InfoServiceInvocableAuto<IAbonneEssai>();
    EXPECT_EQ(d->GetGuid(), IAbonneEssai::IID);
    EXPECT_EQ(d->GetNomService(), QStringLiteral("IAbonneEssai"));
    // Fatal on purpose, as the loop below asks for five methods by position.
    ASSERT_EQ(d->NombreMethodes(), 5);
    const char *noms[] = {"QueryInterface", "_AddRef", "_Release", "SurValeur", "SurTexte"};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(d->GetMethode(i)->Nom, QString::fromLatin1(noms[i]));
        // The three root methods list no parameter; then i - 2 gives 1 for SurValeur and 2 for
        // SurTexte.
        EXPECT_EQ(d->GetMethode(i)->NombreParametres(), i < 3 ? 0 : i - 2);
    }
    // Search by name ignores case and returns the very object held at that position. An unknown
    // name gives null, whereas an unknown parameter path raises.
    EXPECT_EQ(d->GetMethodeDeNom(QStringLiteral("surtexte")), d->GetMethode(4));
    EXPECT_EQ(d->GetMethodeDeNom(QStringLiteral("Absente")), nullptr);
    // In-out parameters are tolerated only when not strict.
    EXPECT_FALSE(d->SansParametreSortant(true));
    EXPECT_TRUE(d->SansParametreSortant(false));
    EXPECT_FALSE(Description()->SansParametreSortant(false));
}

TEST(InfoServiceInvocable, Disposition) {
    const auto d = Description();
    for (const CasDisposition &c : cas) {
        const TInfoParametreServiceInvocable *p =
            d->GetMethode(c.Methode)->GetInfoParametre(c.Parametre);
        EXPECT_EQ(p->Nom, QString::fromLatin1(c.Nom)) << c.Methode;
        EXPECT_EQ(p->ModesAPriori, c.ModesAPriori) << c.Nom;
        EXPECT_EQ(p->Modes, c.Modes) << c.Nom;
        EXPECT_EQ(p->Offset, c.Offset) << c.Nom;
    }
    for (const CasMethode &c : casMethodes) {
        const TInfoMethodeServiceInvocable *m = d->GetMethode(c.Methode);
        EXPECT_EQ(m->TaillePile, c.TaillePile) << m->Nom.toStdString();
        EXPECT_EQ(m->MasqueSse, c.MasqueSse) << m->Nom.toStdString();
        EXPECT_EQ(m->ResultatDansRegistre(), c.ResultatDansRegistre) << m->Nom.toStdString();
        // Self sits at the same place in every method of the tables, whatever the result is, so a
        // string result comes after it and not before.
        EXPECT_EQ(m->OffsetInterface, 24);
        // A method returns a value exactly when its first entry is named Result. The count is
        // tested first so that entry 0 is not requested from a method without parameters.
        EXPECT_EQ(m->AvecValeurRetour,
                  m->NombreParametres() > 0 && m->GetInfoParametre(0)->Nom == u"Result");
    }
}

TEST(InfoServiceInvocable, CheminsDeParametres) {
    const auto d = Description();
    TInfoMethodeServiceInvocable *m = d->GetMethode(Eleves);
    const TypeListeInfoParametresServiceInvocable l =
        m->GetListeInfoParametreDeNom(QStringLiteral("ATableauEleves.Elements"));
    ASSERT_EQ(l.Nombre(), 2);
    EXPECT_EQ(l[0]->Nom, QStringLiteral("Elements"));
    EXPECT_TRUE(l[0]->PlusieursParametres);
    EXPECT_EQ(l[1], m->GetInfoParametre(0));
    // The list does not own its entries: they belong to the description, and l[0] and l[1] are
    // those same objects.
    EXPECT_FALSE(l.FProprietaireInfoParametres);
    EXPECT_EQ(m->GetInfoParametreDeChemin(QStringLiteral("atableaueleves.elements")), l[0]);
    const TypeListeInfoParametresServiceInvocable champ =
        m->GetListeInfoParametreDeNom(QStringLiteral("AElevesEnErreur.Elements.NumeroEleve"));
    ASSERT_EQ(champ.Nombre(), 3);
    EXPECT_EQ(champ[0]->Nom, QStringLiteral("NumeroEleve"));
    // The offset of a field counts from the start of its record, so the first field has 0 although
    // the parameter that contains it is at 40 on the stack.
    EXPECT_EQ(champ[0]->Offset, 0);
    EXPECT_EQ(champ[2]->Nom, QStringLiteral("AElevesEnErreur"));
    // A path that names nothing raises with the path.
    for (const char *chemin :
         {"AAbsent", "ATableauEleves.Absent", "ATableauEleves.Elements.Nom.Trop"}) {
        // The three paths break at different depths: an unknown parameter, an unknown name under
        // an array, and a step below Nom, which has nothing inside it. The message must quote the
        // full path in each case, not just the step that failed.
        try {
            m->GetListeInfoParametreDeNom(QString::fromLatin1(chemin));
            ADD_FAILURE() << chemin;
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(chemin)))
                << e.Message().toStdString();
        }
    }
    // A serialiser attached by path does not change the layout.
    const TPtr<ISerialisateurParametre> autre = Creer<TSerialisateurParametreRaw>(4, -1);
    m->AffecterSerialisateurParametre(QStringLiteral("ATableauEleves.Elements.NumeroEleve"), autre);
    // Looking the path up again must return the same serialiser object, which shows that it was
    // attached to the description itself and not to a temporary copy of the chain.
    EXPECT_EQ(m->GetInfoParametreDeChemin(QStringLiteral("ATableauEleves.Elements.NumeroEleve"))
                  ->Serialisateur,
              autre);
    EXPECT_EQ(m->GetInfoParametre(1)->Offset, 40);
}

namespace {
// A serialiser that needs another parameter's value: it keeps the path it is given.
class TSerialisateurCoupleEssai : public TSerialisateurParametreRaw,
                                  public ISerialisateurAvecCouplage {
    TAV_INTERFACES(TSerialisateurCoupleEssai, TSerialisateurParametreRaw,
                   ISerialisateurAvecCouplage)
    TAV_CLASSE_SERIALISABLE(TSerialisateurCoupleEssai, TSerialisateurParametreRaw)
public:
    explicit TSerialisateurCoupleEssai(bool AAutoLiberer = true)
        : TSerialisateurParametreRaw(AAutoLiberer) {}
    TSerialisateurCoupleEssai(int32_t ATaille, int32_t AAlignement)
        : TSerialisateurParametreRaw(ATaille, AAlignement) {}
    // Receives the chain of the parameter it is coupled to, innermost first. Clearing comes first
    // so that coupling again replaces the path instead of lengthening it. Only names are kept, so
    // the test can compare them without holding pointers into a description.
    void Coupler(const TypeListeInfoParametresServiceInvocable &AChemin) override {
        Chemin.clear();
        for (const TInfoParametreServiceInvocable *p : AChemin.FInfoParametres)
            Chemin.append(p->Nom);
    }
    QStringList Chemin;
};
} // namespace

TEST(InfoServiceInvocable, CouplagesEtFormeStockee) {
    // The stored form names each serialiser by its class, so this class is declared before a
    // description that uses it is read back.
    TSerialisateurCoupleEssai::DeclarerMetaInfoClasse();
    const auto d = Description();
    TInfoMethodeServiceInvocable *m = d->GetMethode(Eleves);
    const QString utilisateur = QStringLiteral("ATableauEleves.Elements.NumeroEleve");
    // Refused because the serialiser found at this path does not yet accept couplings. The order
    // below matters for the same reason: first attach one that implements
    // ISerialisateurAvecCouplage, then add the coupling.
    EXPECT_THROW(m->AjouterCouplage(utilisateur, QStringLiteral("AElevesEnErreur")), Exception);
    m->AffecterSerialisateurParametre(utilisateur, Creer<TSerialisateurCoupleEssai>(4, -1));
    m->AjouterCouplage(utilisateur, QStringLiteral("AElevesEnErreur.Elements.Nom"));
    // Gives null when the serialiser at the path has another class, so it is used only once the
    // test's own serialiser has been attached there.
    const auto couple = [](TInfoMethodeServiceInvocable *AMethode, const QString &AChemin) {
        return dynamic_cast<TSerialisateurCoupleEssai *>(
            AMethode->GetInfoParametreDeChemin(AChemin)->Serialisateur.get());
    };
    EXPECT_EQ(couple(m, utilisateur)->Chemin, (QStringList{"Nom", "Elements", "AElevesEnErreur"}));
    d->GetMethode(Somme)->AutorisationsSpeciales = 0x8180;

    // Written and read back in the complete form, the description lays itself out again
    // and replays its couplings.
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
        TCustomFormatSerialisation::Serialiser(TFSTout::ClassType(), d->CommeInterface(), f);
    });
    // Starts from an empty description of the base class, which knows nothing of
    // IEssaiDisposition: whatever the comparisons find in it comes from the bytes.
    const TPtr<TInfoServiceInvocable> relue = Creer<TInfoServiceInvocable>();
    TCustomFormatSerialisation::Deserialiser(TFSTout::ClassType(), relue->CommeInterface(),
                                             Lecteur(octets).get());
    EXPECT_EQ(relue->GetGuid(), d->GetGuid());
    EXPECT_EQ(relue->GetNomService(), d->GetNomService());
    ASSERT_EQ(relue->NombreMethodes(), d->NombreMethodes());
    for (int32_t k = 0; k < d->NombreMethodes(); ++k) {
        const TInfoMethodeServiceInvocable *a = d->GetMethode(k), *b = relue->GetMethode(k);
        EXPECT_EQ(b->Nom, a->Nom);
        // Offsets are not stored with the parameters, so equal stack sizes, masks and offsets show
        // that the reader reached the same layout by its own calculation.
        EXPECT_EQ(b->TaillePile, a->TaillePile) << a->Nom.toStdString();
        EXPECT_EQ(b->MasqueSse, a->MasqueSse);
        EXPECT_EQ(b->AutorisationsSpeciales, a->AutorisationsSpeciales);
        ASSERT_EQ(b->NombreParametres(), a->NombreParametres());
        for (int32_t i = 0; i < a->NombreParametres(); ++i) {
            const TInfoParametreServiceInvocable *pa = a->GetInfoParametre(i),
                                                 *pb = b->GetInfoParametre(i);
            EXPECT_EQ(pb->Nom, pa->Nom);
            EXPECT_EQ(pb->Modes, pa->Modes);
            EXPECT_EQ(pb->Offset, pa->Offset);
            EXPECT_EQ(pb->TailleValeur(), pa->TailleValeur()) << pa->Nom.toStdString();
            EXPECT_EQ(pb->Alignement(), pa->Alignement()) << pa->Nom.toStdString();
        }
    }
    TInfoMethodeServiceInvocable *mr = relue->GetMethode(Eleves);
    EXPECT_EQ(mr->InfoCouplages.size(), 1);
    // The reader created a new serialiser here, so Coupler has to run on it as well for Chemin to
    // hold the names. The cast succeeds only if the reader restored the exact class.
    EXPECT_EQ(couple(mr, utilisateur)->Chemin, (QStringList{"Nom", "Elements", "AElevesEnErreur"}));
    // The record of the elements lays its fields out as the compiler does.
    const auto *record = dynamic_cast<TSerialisateurParametreRecord *>(
        mr->GetInfoParametreDeChemin(QStringLiteral("ATableauEleves.Elements"))
            ->Serialisateur.get());
    ASSERT_TRUE(record);
    // Expected values come from the C++ struct itself, so they follow a change in its field types.
    // Field 1 must remain Nom and field 2 Parties.
    EXPECT_EQ(record->Taille, int32_t(sizeof(TypeEleveEssai)));
    EXPECT_EQ(record->GetInfoChamp(1)->Offset, int32_t(offsetof(TypeEleveEssai, Nom)));
    EXPECT_EQ(record->GetInfoChamp(2)->Offset, int32_t(offsetof(TypeEleveEssai, Parties)));
}

TEST(InfoServiceInvocable, FormeDeTraceDUnParametre) {
    const auto d = Description();
    TInfoParametreServiceInvocable *p = d->GetMethode(AvecConst)->GetInfoParametre(1);
    const QByteArray trace = Ecrire([&](TBinaryFormatter *f) {
        TCustomFormatSerialisation::Serialiser(TFSPourTrace::ClassType(), p->CommeInterface(), f);
    });
    // The expected bytes go through the same formatter, so the test fixes which fields are written
    // and in what order, not how each one is encoded. Comparing hexadecimal text makes a
    // difference readable in the failure message.
    EXPECT_EQ(trace.toHex(' ').toStdString(),
              Ecrire([](TBinaryFormatter *f) {
                  f->WriteString(QStringLiteral("TInfoParametreServiceInvocable"));
                  f->WriteString(QStringLiteral("AEntier"));
                  f->WriteLongInt(40);
                  // ModesAPriori (mpEntrant, mpParReference), then Modes (mpEntrant).
                  f->GetMethodesParametrees()->Write(TypeModeParametre::mpEntrant);
                  f->GetMethodesParametrees()->Write(TypeModeParametre::mpParReference);
                  // Sets are written element by element, with neither a count nor an end mark: the
                  // 5 of ModesAPriori gives the two writes above and the 1 of Modes gives this
                  // one.
                  f->GetMethodesParametrees()->Write(TypeModeParametre::mpEntrant);
                  f->WriteString(QStringLiteral("TSERIALISATEURPARAMETRERAW"));
                  f->WriteString(QStringLiteral("TSerialisateurParametreRaw"));
                  f->WriteLongInt(4);
                  f->WriteLongInt(4);
                  f->WriteLongInt(4);
                  f->WriteBoolean(false);
                  f->WriteBoolean(false);
              })
                  .toHex(' ')
                  .toStdString());
}

namespace {
using TEcritureForme = std::function<void(TBinaryFormatter *)>;

// The complete forms of a peer's description, piece by piece.
TEcritureForme Brut(int32_t ATaille, int32_t AAlignement) {
    // Captures by value, because the function returned is called after the arguments of Brut have
    // gone out of scope.
    return [=](TBinaryFormatter *f) {
        f->WriteString(QStringLiteral("TSERIALISATEURPARAMETRERAW"));
        f->WriteLongInt(ATaille);
        f->WriteLongInt(AAlignement);
    };
}

// A method parameter, an array element and a record field all share this form, which is why the
// builders can be nested in one another.
void ParametreDecrit(TBinaryFormatter *f, const TEcritureForme &ASerialisateur) {
    f->WriteString(QStringLiteral("P"));
    f->WriteByte(mpEntrant);
    ASerialisateur(f);
    f->WriteBoolean(false);
    f->WriteBoolean(false);
}

TEcritureForme TailleFixe(int32_t ANombre, const TEcritureForme &AElements) {
    return [=](TBinaryFormatter *f) {
        f->WriteString(QStringLiteral("TSERIALISATEURPARAMETRETABLEAUTAILLEFIXE"));
        ParametreDecrit(f, AElements);
        // The number of elements comes after the description of one element, so the reader already
        // knows the element size when it has to multiply.
        f->WriteLongInt(ANombre);
    };
}

TEcritureForme Enregistrement(const TEcritureForme &AChamp1, const TEcritureForme &AChamp2) {
    return [=](TBinaryFormatter *f) {
        f->WriteString(QStringLiteral("TSERIALISATEURPARAMETRERECORD"));
        f->WriteBoolean(false);
        // Must equal the number of fields written below, otherwise the reader would take the bytes
        // that follow for something else.
        f->WriteLongInt(2);
        ParametreDecrit(f, AChamp1);
        ParametreDecrit(f, AChamp2);
    };
}

// A method whose parameters have those serialisers.
QByteArray MethodeDecrite(const QList<TEcritureForme> &AParametres) {
    // The parameter count is taken from the list itself, so the structure is consistent and only
    // the sizes inside it can make the reader refuse.
    return Ecrire([&](TBinaryFormatter *f) {
        f->WriteString(QStringLiteral("M"));
        f->WriteBoolean(false);
        f->WriteLongInt(0);
        f->WriteLongInt(int32_t(AParametres.size()));
        for (const TEcritureForme &p : AParametres) ParametreDecrit(f, p);
        f->WriteLongInt(0);
    });
}
} // namespace

TEST(InfoServiceInvocable, LesTaillesQuiDeborderaientSontRefusees) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    // Each refused case passes the limit of int32_t. 2^30 x 4 and 2^16 x 2^16 are both 2^32, which
    // would wrap to 0. Two fields of Max bytes need 4294967294. With an alignment of Max, the
    // second field starts at Max and ends one byte later. Max - 6 rounded up to a slot of 8 is
    // 2^31, and two values of 2^30 add up to the same.
    const struct {
        const char *nom;
        QList<TEcritureForme> parametres;
        bool acceptee;
    } cas[] = {
        {"tableau de 2^30 entiers", {TailleFixe(1 << 30, Brut(4, 4))}, false},
        {"tableau de tableaux", {TailleFixe(1 << 16, TailleFixe(1 << 16, Brut(1, 1)))}, false},
        {"enregistrement de deux champs enormes",
         {Enregistrement(Brut(Max, 1), Brut(Max, 1))},
         false},
        {"alignement enorme", {Enregistrement(Brut(1, Max), Brut(1, Max))}, false},
        {"valeur enorme sur la pile", {Brut(Max - 6, 1)}, false},
        {"deux parametres de 1 Go", {Brut(1 << 30, 1), Brut(1 << 30, 1)}, false},
        {"tableau de 4096 entiers", {TailleFixe(4096, Brut(4, 4))}, true},
    };
    for (const auto &c : cas) {
        // A new method for each case, so that a read that failed halfway leaves nothing behind for
        // the next one.
        const TObjetPossede<TInfoMethodeServiceInvocable> m =
            CreerPossede<TInfoMethodeServiceInvocable>();
        const auto lire = [&] {
            TCustomFormatSerialisation::Deserialiser(TFSTout::ClassType(), m->CommeInterface(),
                                                     Lecteur(MethodeDecrite(c.parametres)).get());
        };
        if (c.acceptee) {
            lire();
            // The array is passed by value and lies whole on the stack: 4096 x 4 = 16384 bytes,
            // plus 8 for self, makes 16392, rounded up to a multiple of 16.
            EXPECT_EQ(m->TaillePile, 16400) << c.nom;
            continue;
        }
        try {
            lire();
            ADD_FAILURE() << c.nom;
        } catch (const EReadError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux")) << c.nom;
        }
    }
}

TEST(InfoServiceInvocable, UnNombreHostileNeFaitPasGrandirLaMemoire) {
    // Each method or parameter starts with a name whose length alone takes four bytes, so a
    // million of them need at least 4000000 bytes. Only 1048576 follow, and the read has to fail.
    constexpr int32_t Million = 1000000;
    const QByteArray megaoctet(1 << 20, '\0');
    // Counts of a million in a description of 1 MB of zeros.
    const QByteArray methodes = Ecrire([&](TBinaryFormatter *f) {
                                    f->WriteGUID(IServiceEssai::IID);
                                    f->WriteString(QStringLiteral("IServiceEssai"));
                                    f->WriteLongInt(Million);
                                }) +
                                megaoctet;
    // Here the count is one level deeper: a single method with a valid start announces a million
    // parameters.
    const QByteArray parametres = Ecrire([&](TBinaryFormatter *f) {
                                      f->WriteGUID(IServiceEssai::IID);
                                      f->WriteString(QStringLiteral("IServiceEssai"));
                                      f->WriteLongInt(1);
                                      f->WriteString(QStringLiteral("M"));
                                      f->WriteBoolean(false);
                                      f->WriteLongInt(0);
                                      f->WriteLongInt(Million);
                                  }) +
                                  megaoctet;
    for (const QByteArray &octets : {methodes, parametres}) {
        const int64_t croissance = CroissanceMaximaleTas([&] {
            const TPtr<TInfoServiceInvocable> d = Creer<TInfoServiceInvocable>();
            EXPECT_THROW(TCustomFormatSerialisation::Deserialiser(
                             TFSTout::ClassType(), d->CommeInterface(), Lecteur(octets).get()),
                         EReadError);
        });
        // A negative growth means that no measure is available. GTEST_SKIP leaves the test at
        // once, so the second description is not tried in that case.
        if (croissance < 0) GTEST_SKIP() << "mesure possible sous AddressSanitizer seulement";
        // The limit is 10485760 bytes, ten times the zeros supplied: memory may grow with the data
        // received, but not with the count announced.
        EXPECT_LT(croissance, 10 << 20);
    }
}

TEST(InfoServiceInvocable, FormeV1DesMethodes) {
    const auto d = Description();
    d->GetMethode(Somme)->AutorisationsSpeciales = 0x8180;
    // Writes one method in the V1 form and reads it into a new object, which the caller then owns.
    // The check on the remaining bytes catches a reader that stops early even when the fields it
    // did read are right.
    const auto relire = [](TInfoMethodeServiceInvocable *AMethode) {
        const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
            TCustomFormatSerialisation::Serialiser(TFSSerialisationGeneriqueV1::ClassType(),
                                                   AMethode->CommeInterface(), f);
        });
        auto relue = CreerPossede<TInfoMethodeServiceInvocable>();
        const auto lecteur = Lecteur(octets);
        TCustomFormatSerialisation::Deserialiser(TFSSerialisationGeneriqueV1::ClassType(),
                                                 relue->CommeInterface(), lecteur.get());
        EXPECT_EQ(Restant(lecteur.get()), 0);
        return relue;
    };
    // Every method reads back with its name, authorisations and list, the modes it used as
    // its declared ones; the records and arrays inside travel in the sub-parameter form.
    // Sizes are those the V1 form keeps (useful sizes rounded), so the reader lays out anew.
    for (int32_t k = 3; k < d->NombreMethodes(); ++k) {
        TInfoMethodeServiceInvocable *a = d->GetMethode(k);
        const auto b = relire(a);
        EXPECT_EQ(b->Nom, a->Nom);
        EXPECT_EQ(b->AutorisationsSpeciales, a->AutorisationsSpeciales);
        EXPECT_EQ(b->AvecValeurRetour, a->AvecValeurRetour) << a->Nom.toStdString();
        ASSERT_EQ(b->NombreParametres(), a->NombreParametres());
        for (int32_t i = 0; i < a->NombreParametres(); ++i) {
            EXPECT_EQ(b->GetInfoParametre(i)->Nom, a->GetInfoParametre(i)->Nom);
            // AEntier of AvecConst shows the effect: declared with 5 but used with 1, it comes
            // back with 1 as its declared modes.
            EXPECT_EQ(b->GetInfoParametre(i)->ModesAPriori, a->GetInfoParametre(i)->Modes);
        }
    }
    // A first entry named otherwise than exactly "Result" is no result.
    TInfoMethodeServiceInvocable *entier = d->GetMethode(ResultatEntier);
    ASSERT_TRUE(entier->AvecValeurRetour);
    // Only the spelling changes, and the description already built keeps its flag. The reader
    // decides from the exact name, although parameter paths are matched without regard to case.
    entier->GetInfoParametre(0)->Nom = QStringLiteral("result");
    EXPECT_FALSE(relire(entier)->AvecValeurRetour);
}

TEST(InfoServiceInvocable, OctetsDeLaFormeV1) {
    // A parameter: name, offset less 8, modes, serialiser (Raw: its useful size only),
    // then the two Booleans; as a sub-parameter, the offset as it is.
    const auto p = CreerPossede<TInfoParametreServiceInvocable>();
    // The parameter stands alone, outside a method that would lay it out, so its offset and modes
    // are set by hand.
    p->Nom = QStringLiteral("A");
    p->Offset = 40;
    p->Modes = 5;
    p->Serialisateur = Creer<TSerialisateurParametreRaw>(3, -1);
    const auto forme = [&](TClass AFormat) {
        return Ecrire([&](TBinaryFormatter *f) {
            TCustomFormatSerialisation::Serialiser(AFormat, p->CommeInterface(), f);
        });
    };
    const QByteArray raw = Ecrire([](TBinaryFormatter *f) {
        f->WriteString(QStringLiteral("TSERIALISATEURPARAMETRERAW"));
        f->WriteLongInt(3);
    });
    // The name is a length of four bytes, 1, followed by 41 for A. The offset 40 becomes 32,
    // written 20000000 with the low byte first; as a sub-parameter it stays 40, written 28000000.
    EXPECT_EQ(forme(TFSSerialisationGeneriqueV1::ClassType()),
              Hex("0100000041") + Hex("20000000") + Hex("05") + raw + Hex("0000"));
    EXPECT_EQ(forme(TFSSerialisationGeneriqueV1SousParametre::ClassType()),
              Hex("0100000041") + Hex("28000000") + Hex("05") + raw + Hex("0000"));
    // Read back: the modes become ModesAPriori and the Raw's sizes are rounded.
    const auto relu = CreerPossede<TInfoParametreServiceInvocable>();
    TCustomFormatSerialisation::Deserialiser(
        TFSSerialisationGeneriqueV1::ClassType(), relu->CommeInterface(),
        Lecteur(forme(TFSSerialisationGeneriqueV1::ClassType())).get());
    // Only the useful size 3 was stored, so the reader has to work out the rest: it rounds 3 up to
    // 4 and takes an alignment of 4.
    EXPECT_EQ(relu->ModesAPriori, 5);
    EXPECT_EQ(relu->TailleValeur(), 4);
    EXPECT_EQ(relu->Alignement(), 4);
}
