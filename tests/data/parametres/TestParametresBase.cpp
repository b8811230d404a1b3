/*
 * Exercises a parameter block through its setters, its streams and the replay of its changes, with
 * a test partner that records each notification as text. A setter that changes a value stores it,
 * recomputes the derived values if the field feeds them, tells the partner and, for some fields,
 * then publishes to subscribers. The parameters the partner received can be wrapped in a
 * dictionary and replayed on another block, which notifies its own partner in turn. The stream
 * tests compare exact bytes, so a change in field order or width breaks them.
 */
#include "data/parametres/ParametresBase.h"

#include "data/parametres/ParametresHoraire.h"
#include "data/parametres/PartenaireEssai.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/serialisation/OutilsSerialisation.h"
#include "core/services/Resultat.h"
#include "data/parametres/GestionnaireRepertoire.h"
#include "data/publication/PublisherParametresBase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Members are initialised in declaration order before the constructor body runs, so both objects
// exist when Attacher links them.
struct TBlocAvecPartenaire {
    TPtr<TParametresHoraire> Bloc = Creer<TParametresHoraire>();
    TPtr<TPartenaireEssai> Partenaire = Creer<TPartenaireEssai>();
    TBlocAvecPartenaire() { Partenaire->Attacher(*Bloc); }
};

// Hears the block's publications: "event=new value" for a QString argument.
struct TAbonneParametre {
    QStringList Entendus;
    // The argument arrives as an untyped address. The cast holds only for events whose value is a
    // QString, so this subscriber must be registered for such a field alone, as with the label
    // suffix below.
    void Sur(TPublisher *, const TCheminEvenement &AEvenement, const void *AArgument) {
        Entendus << AEvenement.Segments().join(u'/') + u'=' +
                        *static_cast<const QString *>(AArgument);
    }
    // The callback is bound to this object's address, so the subscriber must stay in place for as
    // long as a publisher may call it.
    TypeCallbackNotification Callback() {
        return TypeCallbackNotification::De<&TAbonneParametre::Sur>(this);
    }
};

// A block without generated class: the base's streams, its own replay.
class TParametresSimples : public TParametresBase {
    TAV_CLASSE(TParametresSimples, TParametresBase)
public:
    // The class has no fields or setters of its own, so a replayed change has nothing to act on.
    void AppliquerModification(uint32_t, const TDictionnaireParametres &) override {}
};

// Answers a path for a single kind of directory and an empty string for the others, so a test can
// tell whether the kind it asked for was passed through.
class TGestionnaireRepertoireEssai : public TObjetInterfacable, public IGestionnaireRepertoire {
    TAV_INTERFACES(TGestionnaireRepertoireEssai, TObjetInterfacable, IGestionnaireRepertoire)
public:
    TGestionnaireRepertoireEssai() : TObjetInterfacable(true) {}
    QString GetRepertoire(const QString &AGenre) override {
        return AGenre == u"ARCHIVAGE"_s ? u"/donnees/archives"_s : QString();
    }
};

} // namespace

// Each setter hands the partner its number, its parameters (subscripts first) and the
// high bound of the list; setting the current value again does nothing at all.
TEST(ParametresBase, ProtocoleDesSetters) {
    struct Cas {
        std::function<void(TParametresHoraire &)> changer;
        const char *notification;
    };
    // Each text reads as setter number, parameters, then the high bound after the bar.
    // SetPlacesParSequence(4) passes one parameter, hence bound 0; SetJoursOuvres(5, true) passes
    // a subscript and a value, hence bound 1. Every case must differ from a new block's value or
    // nothing would be recorded: days 0 to 4 start as worked, so setting day 5 to true and day 0
    // to false are both real changes.
    const Cas cas[] = {
        {[](TParametresHoraire &b) { b.SetPlacesParSequence(4); }, "0: APlacesParSequence=4 | 0"},
        {[](TParametresHoraire &b) { b.SetSequencesParJour(8); }, "1: ASequencesParJour=8 | 0"},
        {[](TParametresHoraire &b) { b.SetDureeSequence(0.5); }, "2: ADureeSequence=0.5 | 0"},
        {[](TParametresHoraire &b) { b.SetJoursOuvres(5, true); },
         "3: AIndiceJoursOuvresJoursOuvres=5, AJoursOuvres=vrai | 1"},
        {[](TParametresHoraire &b) { b.SetJoursOuvres(0, false); },
         "3: AIndiceJoursOuvresJoursOuvres=0, AJoursOuvres=faux | 1"},
        {[](TParametresHoraire &b) { b.SetMode(MH_Cycle); }, "4: AMode=2 | 0"},
        {[](TParametresHoraire &b) { b.SetLibelle(u"Lycée"_s); }, "5: ALibelle=\"Lycée\" | 0"},
        {[](TParametresHoraire &b) { b.SetDateDebut(45000.25); },
         "6: ADateDebut=date 45000.25 | 0"},
    };
    for (const Cas &c : cas) {
        TBlocAvecPartenaire t;
        c.changer(*t.Bloc);
        EXPECT_EQ(t.Partenaire->FChangements, QStringList{QString::fromUtf8(c.notification)});
        // Read after the first change, so that a recomputation caused by the second, identical
        // call would show as a difference.
        const int32_t recalculs = t.Bloc->FNombreRecalculs;
        c.changer(*t.Bloc);
        EXPECT_EQ(t.Partenaire->FChangements.size(), 1) << c.notification;
        EXPECT_EQ(t.Bloc->FNombreRecalculs, recalculs) << c.notification;
    }

    // Users change a block through its read-write interface and read it through the other.
    TBlocAvecPartenaire t;
    // This is another interface of the same block, so a change made through it must reach the
    // partner attached to the block.
    const TPtr<IParametresHoraireRW> rw = Interroger<IParametresHoraireRW>(t.Bloc);
    ASSERT_TRUE(rw);
    rw->SetSequencesParJour(5);
    EXPECT_EQ(Interroger<IParametresHoraire>(t.Bloc)->GetSequencesParJour(), 5u);
    EXPECT_EQ(t.Partenaire->FChangements, QStringList{u"1: ASequencesParJour=5 | 0"_s});

    // The setter numbers are the setters' positions in the read-write interface.
    using RW = TDeclarationInterface<IParametresHoraireRW>;
    // Positions in the read-write interface continue after the methods of the read interface, so
    // subtracting that count gives the first setter position 0. Inserting or reordering setters
    // shifts these positions, and the cSet constants that identify changes in notifications and
    // replay must follow.
    constexpr int32_t premier = TDeclarationInterface<IParametresHoraire>::NombreMethodes;
    EXPECT_EQ(RW::TAV_P_SetPlacesParSequence - premier,
              int32_t(_TParametresHoraire::cSetPlacesParSequence));
    EXPECT_EQ(RW::TAV_P_SetJoursOuvres - premier, int32_t(_TParametresHoraire::cSetJoursOuvres));
    EXPECT_EQ(RW::TAV_P_SetDateDebut - premier, int32_t(_TParametresHoraire::cSetDateDebut));
}

// The fields that feed the derived values recompute them; the others do not.
TEST(ParametresBase, ValeursDerivees) {
    TBlocAvecPartenaire t;
    TParametresHoraire &b = *t.Bloc;
    EXPECT_EQ(b.GetNombreJoursOuvres(), 5u);
    // Later counts are compared with this one, whatever recomputations the construction has
    // already made.
    const int32_t recalculs = b.FNombreRecalculs;
    b.SetPlacesParSequence(2);
    b.SetSequencesParJour(9);
    b.SetJoursOuvres(5, true);
    b.SetLibelle(u"x"_s);
    b.SetDureeSequence(1.0 / 24);
    // Three of the five setters feed a derived value. Places per day become 2 * 9 = 18, and day 5
    // joins the five days worked by default to make 6; the label and the duration add no
    // recomputation.
    EXPECT_EQ(b.FNombreRecalculs, recalculs + 3);
    EXPECT_EQ(b.GetPlacesParJour(), 18u);
    EXPECT_EQ(b.GetNombreJoursOuvres(), 6u);

    // A subscript out of range is refused before anything changes.
    EXPECT_THROW(b.SetJoursOuvres(7, true), ERangeError);
    EXPECT_THROW(b.SetJoursOuvres(-1, true), ERangeError);
    EXPECT_THROW(b.GetJoursOuvres(7), ERangeError);
    // Five is one notification for each setter call above: the refused subscripts, outside 0 to 6,
    // added none.
    EXPECT_EQ(t.Partenaire->FChangements.size(), 5);
    EXPECT_EQ(b.FNombreRecalculs, recalculs + 3);
}

// Without a partner, or while it suspends notifications (a file being loaded), setters
// still store and recompute; publishing setters still publish; nothing is recorded.
TEST(ParametresBase, NotificationsSuspendues) {
    const TPtr<TPublisherParametresBase> publisher = Creer<TPublisherParametresBase>();
    TAbonneParametre abonne;

    TBlocAvecPartenaire suspendu;
    suspendu.Partenaire->FSuspendues = true;
    const TPtr<TParametresHoraire> seul = Creer<TParametresHoraire>();
    // The same steps run on a block whose partner is suspended and on a block that has no partner;
    // both must report notifications as suspended.
    for (TParametresHoraire *b : {suspendu.Bloc.get(), seul.get()}) {
        b->SetPublisher(publisher);
        // The subscription names one block and one field suffix, so each block needs its own, and
        // the two numeric setters below add nothing to Entendus.
        publisher->GestionAbonnementParametreBase(true, abonne.Callback(), b,
                                                  TParametresHoraire::SuffixeLibelle(),
                                                  cNotifApresModification);
        EXPECT_TRUE(b->NotificationsSuspendues());
        b->SetSequencesParJour(3);
        b->SetPlacesParSequence(2);
        b->SetLibelle(u"chargé"_s);
        EXPECT_EQ(b->GetPlacesParJour(), 6u);
        EXPECT_EQ(b->GetLibelle(), u"chargé"_s);
    }
    EXPECT_TRUE(suspendu.Partenaire->FChangements.isEmpty());
    // Two equal entries, one from each pass of the loop.
    EXPECT_EQ(abonne.Entendus,
              QStringList(2, u"PARAMBASETParametresHoraireApresModificationLIBELLE=chargé"_s));

    // The wrappers: nothing without a partner, forwarded as given otherwise.
    const std::vector<TPtr<TCustomParametre>> liste{
        NouveauParametre<TParametreInteger>(u"AX"_s, 1)};
    seul->NotifierModificationParametre(9, liste, 0, true);
    // The partner is still suspended here and yet receives the call: the wrapper does not look at
    // the suspension, so code that calls it directly must check NotificationsSuspendues itself if
    // it wants silence.
    suspendu.Bloc->NotifierModificationParametre(9, liste, 0, true);
    EXPECT_EQ(suspendu.Partenaire->FChangements, QStringList{u"9: AX=1 | 0 vrai"_s});
    suspendu.Partenaire->FSuspendues = false;
    EXPECT_FALSE(suspendu.Bloc->NotificationsSuspendues());

    // A block outside any base has no publisher: its publishing setters store quietly.
    const TPtr<TParametresHoraire> copie = Creer<TParametresHoraire>();
    copie->SetLibelle(u"copie"_s);
    EXPECT_EQ(copie->GetLibelle(), u"copie"_s);
    EXPECT_EQ(abonne.Entendus.size(), 2);
}

// The subscriber of a publishing setter receives the address of the new value, after the
// partner was told.
TEST(ParametresBase, PublicationApresNotification) {
    TBlocAvecPartenaire t;
    const TPtr<TPublisherParametresBase> publisher = Creer<TPublisherParametresBase>();
    t.Bloc->SetPublisher(publisher);
    QStringList ordre;
    struct TAbonne {
        QStringList *Ordre;
        TPartenaireEssai *Partenaire;
        const void *Adresse = nullptr;
        // Notes how many notifications the partner had received at the moment of publication: 1
        // shows that the partner was told first, 0 would show the opposite order.
        void Sur(TPublisher *, const TCheminEvenement &, const void *AArgument) {
            *Ordre << u"publié après %1 notification(s)"_s.arg(Partenaire->FChangements.size());
            Adresse = AArgument;
        }
    } abonne{&ordre, t.Partenaire.get()};
    publisher->GestionAbonnementParametreBase(true,
                                              TypeCallbackNotification::De<&TAbonne::Sur>(&abonne),
                                              t.Bloc.get(), u"LIBELLE"_s, cNotifApresModification);
    t.Bloc->SetLibelle(u"nouveau"_s);
    // A second change that notifies the partner but must not reach the label's subscriber, so
    // ordre keeps a single line.
    t.Bloc->SetMode(MH_Semaine);
    EXPECT_EQ(ordre, QStringList{u"publié après 1 notification(s)"_s});
    ASSERT_TRUE(abonne.Adresse);
    // The address is read after the setter has returned, so it must point to a value that outlives
    // the call and not to a temporary.
    EXPECT_EQ(*static_cast<const QString *>(abonne.Adresse), u"nouveau"_s);
}

// A recorded change replayed on another block makes the same change, which is itself
// notified; an unknown number does nothing; a missing parameter is refused.
TEST(ParametresBase, AppliquerModification) {
    TBlocAvecPartenaire source;
    TBlocAvecPartenaire cible;
    const std::function<void(TParametresHoraire &)> changements[] = {
        [](TParametresHoraire &b) { b.SetPlacesParSequence(6); },
        [](TParametresHoraire &b) { b.SetJoursOuvres(6, true); },
        [](TParametresHoraire &b) { b.SetDureeSequence(0.125); },
        [](TParametresHoraire &b) { b.SetMode(MH_Semaine); },
        [](TParametresHoraire &b) { b.SetLibelle(u"É"_s); },
        [](TParametresHoraire &b) { b.SetDateDebut(44000); },
        [](TParametresHoraire &b) { b.SetSequencesParJour(2); },
    };
    for (const auto &changer : changements) {
        changer(*source.Bloc);
        // The notification text starts with the setter number, so "3:
        // AIndiceJoursOuvresJoursOuvres=6, ..." gives 3. The number and FDerniers must both be
        // taken before the next change, since they describe the latest one.
        const uint32_t numero = source.Partenaire->FChangements.last().section(u':', 0, 0).toUInt();
        cible.Bloc->AppliquerModification(numero,
                                          TDictionnaireParametres(source.Partenaire->FDerniers));
    }
    EXPECT_EQ(cible.Partenaire->FChangements, source.Partenaire->FChangements);
    // The target reaches these values through replay alone: 6 * 2 = 12 places per day, and the
    // five default days plus day 6.
    EXPECT_EQ(cible.Bloc->GetPlacesParJour(), 12u);
    EXPECT_EQ(cible.Bloc->GetNombreJoursOuvres(), 6u);
    EXPECT_EQ(cible.Bloc->GetMode(), MH_Semaine);

    // The snapshot holds fields and derived values, so comparing it again at the end shows that
    // none of the calls below altered either.
    const QByteArray avant = Ecrire([&](TBinaryFormatter *f) { cible.Bloc->EcrireInstantane(f); });
    // The setters are numbered 0 to 6, so 7 matches none of them; the dictionary is not a reason
    // to fail even though its name belongs to another setter.
    cible.Bloc->AppliquerModification(
        7, TDictionnaireParametres::DeCardinal(u"APlacesParSequence"_s, 1));
    EXPECT_THROW(
        cible.Bloc->AppliquerModification(_TParametresHoraire::cSetPlacesParSequence,
                                          TDictionnaireParametres::DeCardinal(u"AAutre"_s, 1)),
        EExceptionParametreDictionnaire);
    // The subscript is absent and the value is a Cardinal instead of a boolean. Either is enough
    // for a refusal, which must come before the block is touched.
    EXPECT_THROW(cible.Bloc->AppliquerModification(
                     _TParametresHoraire::cSetJoursOuvres,
                     TDictionnaireParametres::DeCardinal(u"AJoursOuvres"_s, 1)),
                 EExceptionParametreDictionnaire);
    EXPECT_EQ(Ecrire([&](TBinaryFormatter *f) { cible.Bloc->EcrireInstantane(f); }), avant);
}

// The stored fields in setter order, each in the form of its kind; the snapshot adds the
// derived values. LireChamps assigns without setters; ChargerChamps recomputes.
TEST(ParametresBase, FluxDesChamps) {
    TBlocAvecPartenaire t;
    TParametresHoraire &b = *t.Bloc;
    b.SetPlacesParSequence(2);
    b.SetSequencesParJour(3);
    b.SetDureeSequence(0.5);
    b.SetMode(MH_Cycle);
    b.SetLibelle(u"é"_s);
    b.SetDateDebut(2);
    const QByteArray champs = Ecrire([&](TBinaryFormatter *f) { b.EcrireChamps(f); });
    // Integers come out least significant byte first, so SetPlacesParSequence(2) gives 02000000.
    // The worked days take one byte each, seven in all, and the label is preceded by its length in
    // UTF-8 bytes, which is 2 for the single letter é.
    EXPECT_EQ(champs, Hex("02000000 03000000 000000000000E03F 01010101010000 02000000 02000000C3A9 "
                          "0000000000000040"));
    // The derived values come last: 2 * 3 = 6 places per day, then 5 days worked.
    EXPECT_EQ(Ecrire([&](TBinaryFormatter *f) { b.EcrireInstantane(f); }),
              champs + Hex("06000000 05000000"));

    const TPtr<TParametresHoraire> lu = Creer<TParametresHoraire>();
    const int32_t recalculs = lu->FNombreRecalculs;
    lu->LireChamps(Lecteur(champs).get());
    EXPECT_EQ(Ecrire([&](TBinaryFormatter *f) { lu->EcrireChamps(f); }), champs);
    // The fields now hold 2 and 3, but the product is still 0 because nothing has recomputed it.
    EXPECT_EQ(lu->GetPlacesParJour(), 0u);
    EXPECT_EQ(lu->FNombreRecalculs, recalculs);
    // A new reader is needed, as the first one has already consumed its bytes.
    lu->ChargerChamps(Lecteur(champs).get());
    EXPECT_EQ(lu->GetPlacesParJour(), 6u);

    // The formats choose the operations.
    struct Cas {
        TClass format;
        QByteArray ecrit;
    };
    const Cas formats[] = {
        {TFSElements::ClassType(), champs},
        {TFSPersistanceParametresBase::ClassType(), champs},
        {TFSRollbackTransaction::ClassType(), champs + Hex("06000000 05000000")},
    };
    for (const Cas &c : formats) {
        EXPECT_EQ(Ecrire([&](TBinaryFormatter *f) {
                      TCustomFormatSerialisation::Serialiser(c.format, b.CommeInterface(), f);
                  }),
                  c.ecrit)
            << c.format->ClassName().toStdString();
        const TPtr<TParametresHoraire> relu = Creer<TParametresHoraire>();
        TCustomFormatSerialisation::Deserialiser(c.format, relu->CommeInterface(),
                                                 Lecteur(c.ecrit).get());
        // The first two formats share the same bytes and differ on reading: TFSElements leaves the
        // derived value at 0, while the persistence format brings it to 6. The rollback format
        // carries the 6 in its own bytes.
        EXPECT_EQ(relu->GetPlacesParJour(), c.format == TFSElements::ClassType() ? 0u : 6u)
            << c.format->ClassName().toStdString();
    }
    // Six is one for each setter at the top of the test: writing the block in any of these formats
    // notifies nothing.
    EXPECT_EQ(t.Partenaire->FChangements.size(), 6);
}

// A block that keeps the base's streams hands them to its partner's part: the block's
// name, checked on reading; without partner nothing is written or read.
TEST(ParametresBase, FluxDuPartenaire) {
    const TPtr<TParametresSimples> bloc = Creer<TParametresSimples>();
    EXPECT_TRUE(Ecrire([&](TBinaryFormatter *f) { bloc->EcrireChamps(f); }).isEmpty());
    const auto vide = Lecteur(QByteArray());
    // The reader has no bytes at all, so this works only if a block without partner reads nothing.
    bloc->LireChamps(vide.get());

    const TPtr<TPartenaireEssai> partenaire = Creer<TPartenaireEssai>(u"PSM"_s);
    partenaire->Attacher(*bloc);
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
        TCustomFormatSerialisation::Serialiser(TFSRollbackTransaction::ClassType(),
                                               bloc->CommeInterface(), f);
    });
    // The name is written as its length, 3, followed by its letters. Nothing follows, even in the
    // rollback format, as this block has no derived values to add.
    EXPECT_EQ(octets, Hex("03000000 50534D"));
    bloc->ChargerChamps(Lecteur(octets).get());
    // The last byte turns PSM into PSN, so the name read no longer matches the partner's and the
    // reading is refused.
    EXPECT_THROW(bloc->LireInstantane(Lecteur(Hex("03000000 50534E")).get()),
                 EExceptionLectureFichier);
}

TEST(ParametresBase, NomsEtRepertoires) {
    struct Cas {
        QString nom, attendu;
    };
    // A plain parameter name is the field's name with an A in front; a subscript's name is the
    // subscript's own name followed directly by the field's, which keeps subscripts of different
    // fields apart.
    const Cas noms[] = {
        {TParametresBase::NomParametre(u"PlacesParSequence"_s), u"APlacesParSequence"_s},
        {TParametresBase::NomParametreIndice(u"AIndiceJoursOuvres"_s, u"JoursOuvres"_s),
         u"AIndiceJoursOuvresJoursOuvres"_s},
        {TParametresBase::NomParametreIndice(u"AIndiceServiceDP"_s, u"DebutServiceDemiPension"_s),
         u"AIndiceServiceDPDebutServiceDemiPension"_s},
        {Creer<TParametresHoraire>()->CleInfoRollback(), u"InfoRollback_TParametresHoraire"_s},
        {Creer<TParametresSimples>()->CleInfoRollback(), u"InfoRollback_TParametresSimples"_s},
    };
    for (const Cas &c : noms) EXPECT_EQ(c.nom, c.attendu);

    const TPtr<TParametresHoraire> bloc = Creer<TParametresHoraire>();
    EXPECT_EQ(bloc->RepertoireDeGenre(u"ARCHIVAGE"_s), QString());
    TDictionnaireExtensions extensions;
    bloc->SetDictionnaireExtensions(&extensions);
    // Having no dictionary, or one without the extension, gives an empty string and not an error.
    EXPECT_EQ(bloc->RepertoireDeGenre(u"ARCHIVAGE"_s), QString());
    // The extension is added after the block received the dictionary's address, so the block must
    // look it up at each call and not keep the earlier empty answer.
    extensions.AjouterExtension(
        IGestionnaireRepertoire::IID,
        TPtr<IInterface>(Creer<TGestionnaireRepertoireEssai>()->CommeInterface()));
    EXPECT_EQ(bloc->RepertoireDeGenre(u"ARCHIVAGE"_s), u"/donnees/archives"_s);
    EXPECT_EQ(bloc->RepertoireDeGenre(u"SAUVEGARDE"_s), QString());
}
