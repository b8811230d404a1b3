/*
 * Plants faulty rows about pupils, classes, memberships, exams and incidents in a test base, reads
 * the base through MessagesLecture, then compares the messages, the calls that reached the
 * services and the rows left in the tables. The fakes stand in for the services that the patches
 * look up in the base: they note what is asked, and raise or report a failure for the rows a test
 * lists, which gives the "not corrected" side of the messages. The order matters: rows first, then
 * the fakes and their refusals, then the read. A read changes the base, so a second read in the
 * same test starts from what the first one left.
 */
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "school/BaseEcoleEssai.h"
#include "verify/classes/ServiceEleveSansEffet.h"
#include "verify/patchs/FauxServicesPatchs.h"

#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServiceRelationRessourceEleveVuz.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/familles/RelationClassePP.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/ElementDossier.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/RelationIncidentProtagoniste.h"
#include "school/viescolaire/RelationIncidentSanction.h"
#include "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/options/OptionsCommunProduits.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One table's grouped deletion: the rows of Refuses fail inside the result, the others go;
// with every row gone and OOT_ContinuerSiErreur, no result.
template <class I> class TFauxSuppressionTableau : public TObjetInterfacable, public I {
    TAV_INTERFACES(TFauxSuppressionTableau, TObjetInterfacable, I)
public:
    TFauxSuppressionTableau(TBaseViVur &ABase, TXiClientServeur_ &ATable)
        : TObjetInterfacable(true), FBase(ABase), FTable(ATable) {}
    // Demandes grows over successive calls and is not emptied by the class, so a test that
    // compares it exactly must do so before its next read. Refuses can be changed between reads.
    TCardinalDynArray Demandes, Refuses;
    // Rows are deleted one by one, so a refused row does not hold back those after it. With the
    // rows 5, 6, 7 and 6 in Refuses, Demandes gets 5, 6, 7, the table loses 5 and 7, and the
    // result carries 2 successes and the failure list {6}.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        QList<uint32_t> echecs;
        int32_t succes = 0;
        for (const uint32_t n : ANumeros) {
            Demandes << n;
            // Tested after the row is noted: Demandes lists what was asked, refused rows included.
            if (Refuses.contains(n)) {
                echecs << n;
                continue;
            }
            FTable.SupprimerNumeros(TCardinalDynArray{n});
            ++succes;
        }
        // The caller must take an empty pointer as full success, since no counts come with it.
        // Under another option a full success still returns a result, with an empty failure list.
        if (echecs.isEmpty() && AOption == OOT_ContinuerSiErreur) return {};
        const TPtr<TResultatTableauEssai> r = Creer<TResultatTableauEssai>(succes, echecs);
        return TPtr<IResultat>(static_cast<IResultat *>(r.get()));
    }
    void Installer() {
        InstallerExtension(FBase, I::IID, TPtr<IInterface>(static_cast<I *>(this)));
    }

private:
    // Base and table are held by reference and must outlive the fake; the tests declare the base
    // first, so it is destroyed last.
    TBaseViVur &FBase;
    TXiClientServeur_ &FTable;
};

// Far above the bounds 26 and 27 of the last two tests, so the conversion tests read with a
// version that those version-bound patches leave alone.
const TypeVersion KVersionRecente{2018};

// NettoyerLesRelationsMatiereEleve [35], on conversion: the pupils' subjects without a
// subject, without a pupil, or of the empty subject go in one grouped deletion whose counts
// make the line; a sound relation stays. Without the service every one counts as not done.
TEST(PatchsEleves, MatieresDesEleves35) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    TXiRelationMatiereEleve &relations = *base->XiRelationMatiereEleve;
    const uint32_t eleve = base->CreerEleve(u"Martin"_s);
    essai.Completer();
    const uint32_t maths = MatiereSaine(*base, u"MATHS"_s);
    int32_t ordre = 0;
    // The parameters are the subject, then the pupil; 0 stands for none. The number returned is
    // the one the checks use later to find the row.
    const auto relation = [&](uint32_t AMatiere, uint32_t AEleve) {
        TypeRelationMatiereEleve r{};
        r.NumeroMatiere = AMatiere;
        r.NumeroEleve = AEleve;
        // The pupil's order is a unique key.
        r.Ordre = ++ordre;
        return CreerSansControle(relations, r);
    };
    const uint32_t saine = relation(maths, eleve);
    const uint32_t sansMatiere = relation(0, eleve);
    const uint32_t sansEleve = relation(maths, 0);
    const uint32_t vide = relation(base->XiMatiere->NumeroMatiereVide(), eleve);
    // Both markers stay open here. Successive arg calls fill the lowest marker left, so
    // bilan.arg(2).arg(1) reads 2 corrected and 1 not corrected.
    const QString bilan = u"NettoyerLesRelationsMatiereEleve - (%1 corrigées, %2 non corrigées)"_s;

    // Three faulty rows are already there, yet an ordinary read reports nothing: the patch depends
    // on the conversion flag, not on the data alone.
    EXPECT_TRUE(MessagesLecture(*base, KVersionRecente, false).isEmpty());
    // No service is installed yet, so the three rows are counted as 0 done and 3 not done. They
    // stay in the table, and the next read finds the same three.
    EXPECT_EQ(MessagesLecture(*base, KVersionRecente, true), QStringList{bilan.arg(0).arg(3)});
    const auto service =
        Creer<TFauxSuppressionTableau<IServiceRelationMatiereElevePatch>>(*base, relations);
    // Refusing only the row of the empty subject splits the batch: two rows go and one stays,
    // which is the 2 and 1 expected below.
    service->Refuses = {vide};
    service->Installer();
    EXPECT_EQ(MessagesLecture(*base, KVersionRecente, true), QStringList{bilan.arg(2).arg(1)});
    // The comparison covers the order too: the rows are asked for in the order of their creation,
    // and the sound one is absent.
    EXPECT_EQ(service->Demandes, (TCardinalDynArray{sansMatiere, sansEleve, vide}));
    EXPECT_NE(relations.Get(saine), nullptr);
    // Every row deleted, no result: all of them count as done.
    service->Refuses.clear();
    EXPECT_EQ(MessagesLecture(*base, KVersionRecente, true), QStringList{bilan.arg(1).arg(0)});
    // With no faulty row left there is no message at all, not a line with 0 and 0.
    EXPECT_TRUE(MessagesLecture(*base, KVersionRecente, true).isEmpty());
}

// CorrigerProfesseursPrincipaux [41], on conversion: the reserved teacher's main-teacher
// relations are deleted; one the deletion leaves counts as not corrected.
TEST(PatchsEleves, ProfesseursPrincipaux41) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    TXiRelationClassePP &relations = *base->XiRelationClassePP;
    const uint32_t reserve = base->XiProfesseur->NumeroProfesseurVide();
    // With a reserved number of 0 the two relations would point at no teacher and the test would
    // prove nothing, so it stops here.
    ASSERT_NE(reserve, 0u);
    const uint32_t c1 = base->CreerClasse(u"6A"_s), c2 = base->CreerClasse(u"6B"_s);
    essai.Completer();
    TypeRelationClassePP r1{0, c1, reserve}, r2{0, c2, reserve};
    const uint32_t a = CreerSansControle(relations, r1), b = CreerSansControle(relations, r2);
    const auto service =
        Creer<TFauxSuppressionTableau<IServiceRelationClassePPPatch>>(*base, relations);
    // Of the two relations, a is deleted and b is refused, hence 1 and 1 in the message and the
    // opposite outcomes of the two Get calls.
    service->Refuses = {b};
    service->Installer();
    EXPECT_EQ(
        MessagesLecture(*base, KVersionRecente, true),
        QStringList{u"Erreurs de profs principaux détectés (1 corrigées, 1 non corrigées)"_s});
    EXPECT_EQ(relations.Get(a), nullptr);
    EXPECT_NE(relations.Get(b), nullptr);
}

// CorrigerMaquettesDesClasses [42], on conversion: a class without report template gets the
// standard one; one whose change raises counts as not corrected.
TEST(PatchsEleves, MaquettesDesClasses42) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    const uint32_t standard = base->XiMaquetteReleve->NumeroMaquetteStandard();
    // The class is created normally, then a copy of its row loses its template and is written
    // back. Changing the copy alone would leave the table as it was.
    const auto sansMaquette = [&](const QString &ANom) {
        const uint32_t c = base->CreerClasse(ANom);
        TypeClasse r = base->XiClasse->GetExistant(c);
        r.NumeroMaquetteReleve = 0;
        base->XiClasse->ModifierArticleXi(c, r);
        return c;
    };
    const uint32_t a = sansMaquette(u"5A"_s), b = sansMaquette(u"5B"_s);
    const uint32_t saine = base->CreerClasse(u"5C"_s);
    essai.Completer();
    const auto services = Creer<TFauxServicesEleves>(*base);
    // The change for b raises while the one for a goes through, so the patch has to catch the
    // failure and still count both classes.
    services->Leves = {b};
    services->Installer();
    EXPECT_EQ(
        MessagesLecture(*base, KVersionRecente, true),
        QStringList{
            u"Maquettes incorrectes affectées aux classes - (1 corrigées, 1 non corrigées)"_s});
    EXPECT_EQ(base->XiClasse->GetExistant(a).NumeroMaquetteReleve, standard);
    // The class that already has a template must not be touched. This is a negative check on a
    // text, so the wording has to follow what the fake notes; with other wording it would pass
    // without testing anything.
    EXPECT_FALSE(
        services->Appels.contains(u"ModifierMaquetteReleve %1 %2"_s.arg(saine).arg(standard)));
}

// CorrigerBlancsDesEleves [43], on conversion with the debug option only: the leading blanks
// of a name and the trailing blanks of a first name go through the pupils' service; a pupil
// with an empty name is deleted after the rewrites; the other blanks stay.
TEST(PatchsEleves, BlancsDesEleves43) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    // The four pupils cover the cases: blanks before the name, blanks around the first name plus
    // one after the name, no stray blank at all, and a name emptied further down.
    const uint32_t devant = base->CreerEleve(u"  Dupont"_s, u"Léa"_s);
    const uint32_t derriere = base->CreerEleve(u"Durand "_s, u" Paul\t"_s);
    const uint32_t sain = base->CreerEleve(u"Petit"_s, u"Zoé"_s);
    const uint32_t vide = base->CreerEleve(u"X"_s, u"Anne"_s);
    TypeEleve sansNom = base->XiEleve->GetExistant(vide);
    // The pupil is created with a name, which is then cleared directly in the row, so that the
    // patch meets an empty name when the base is read.
    sansNom.Nom.clear();
    base->XiEleve->ModifierArticleXi(vide, sansNom);
    essai.Completer();
    const auto services = Creer<TFauxServicesEleves>(*base);
    services->Installer();
    {
        // The inner braces end this guard before the next one is built, so the two settings do not
        // overlap. The faulty rows are present in both reads; only the option differs.
        const TGardeOptionDebug garde(false);
        EXPECT_TRUE(MessagesLecture(*base, KVersionRecente, true).isEmpty());
    }
    const TGardeOptionDebug garde(true);
    // The 3 is made of two rewritten pupils and one deleted pupil; the sound one is not counted.
    EXPECT_EQ(MessagesLecture(*base, KVersionRecente, true),
              QStringList{u"Elèves avec des blancs - (3 corrigées, 0 non corrigées)"_s});
    // The exact list fixes the order, rewrites before the deletion, and shows that the sound pupil
    // caused no call.
    EXPECT_EQ(services->Appels, (QStringList{u"ModifierSurModele %1 10000"_s.arg(devant),
                                             u"ModifierSurModele %1 10000"_s.arg(derriere),
                                             u"Supprimer %1 00"_s.arg(vide)}));
    EXPECT_EQ(base->XiEleve->GetExistant(devant).Nom, u"Dupont"_s);
    EXPECT_EQ(base->XiEleve->GetExistant(derriere).Nom, u"Durand "_s);
    // Only the end of the first name is trimmed: the tab goes and the leading space stays, so "
    // Paul\t" becomes " Paul". The name "Durand " keeps its trailing space in the same rewrite.
    EXPECT_EQ(base->XiEleve->GetExistant(derriere).Prenom, u" Paul"_s);
    EXPECT_EQ(base->XiEleve->GetExistant(sain).Nom, u"Petit"_s);
    EXPECT_EQ(base->XiEleve->Get(vide), nullptr);
}

// CorrigerRelationsRessourceEleveClasse [45], on conversion: class memberships without a
// class, without a pupil or with reversed bounds are reported and destroyed together; a
// membership of another kind with reversed bounds is not this patch's.
TEST(PatchsEleves, RelationsDesClasses45) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    TXiRelationRessourceEleve &relations = *base->XiRelationRessourceEleve;
    const uint32_t eleve = base->CreerEleve(u"Martin"_s);
    const uint32_t classe = base->CreerClasse(u"4A"_s);
    essai.Completer();
    const auto relation = [&](TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                              double ADebut, double AFin) {
        TypeRelationRessourceEleve r{0, AGenre, ARessource, AEleve, ADebut, AFin};
        return CreerSansControle(relations, r);
    };
    // Starts ten days into the year, so the bounds built on it do not begin before the first date;
    // the only fault in the dates is the reversed pair.
    const double debut = base->ParametresAnnee->GetPremiereDate() + 10;
    // This row is a witness through the counts: if the patch took it as faulty, the message and
    // the grouped call would say 4 instead of 3.
    const uint32_t saine = relation(TypeGenreRessource::Classe, classe, eleve, debut, debut + 90);
    relation(TypeGenreRessource::Classe, 0, eleve, debut, debut + 90);
    relation(TypeGenreRessource::Classe, classe, 0, debut, debut + 90);
    // The end falls ten days before the start, 40 against 50, while class and pupil are both
    // valid, so the bounds alone make this row faulty.
    relation(TypeGenreRessource::Classe, classe, eleve, debut + 50, debut + 40);
    const auto services = Creer<TFauxServicesEleves>(*base);
    services->Installer();
    // The other checks of a conversion may report on these rows too.
    EXPECT_TRUE(MessagesLecture(*base, KVersionRecente, true)
                    .contains(u"3 RelationsRessourceEleve (classe) incohérentes"_s));
    // One call with three rows shows that the destruction is grouped and not made row by row.
    EXPECT_TRUE(services->Appels.contains(u"DetruireTableau 3 option 1"_s));
    (void)saine;
}

// The membership changes of parts and groups, noted with their dates and options; a pupil
// of Leves raises.
class TFauxGestionRessources : public TObjetInterfacable,
                               public IServiceGestionRessourcesDelevePatch {
    TAV_INTERFACES(TFauxGestionRessources, TObjetInterfacable, IServiceGestionRessourcesDelevePatch)
public:
    explicit TFauxGestionRessources(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    TCardinalDynArray Leves;
    // Like the group version below, this only notes the call. The membership keeps its dates in
    // the table, so the effect of a trim is to be read in Appels and not in the rows.
    void EnleverLEleveDeLaPartieEntreLesDates(uint32_t AEleve, uint32_t APartie, double ADebut,
                                              double AFin, uint16_t AOptions) override {
        Noter(u"Partie"_s, AEleve, APartie, ADebut, AFin, AOptions);
    }
    void EnleverLEleveDuGroupeEntreLesDates(uint32_t AEleve, uint32_t AGroupe, double ADebut,
                                            double AFin, uint16_t AOptions) override {
        Noter(u"Groupe"_s, AEleve, AGroupe, ADebut, AFin, AOptions);
    }
    void Installer() {
        InstallerExtension(
            FBase, IServiceGestionRessourcesDelevePatch::IID,
            TPtr<IInterface>(static_cast<IServiceGestionRessourcesDelevePatch *>(this)));
    }

private:
    // The call is noted before the possible raise, so a refused removal still appears in Appels.
    // Dates are written in full without decimals or exponent, and options in hexadecimal: a value
    // of 528 is noted as 210.
    void Noter(const QString &AGenre, uint32_t AEleve, uint32_t ARessource, double ADebut,
               double AFin, uint16_t AOptions) {
        Appels << u"%1 %2 %3 %4 %5 %6"_s.arg(AGenre)
                      .arg(AEleve)
                      .arg(ARessource)
                      .arg(ADebut, 0, 'f', 0)
                      .arg(AFin, 0, 'f', 0)
                      .arg(AOptions, 0, 16);
        if (Leves.contains(AEleve)) throw EListError(u"panne"_s);
    }
    TBaseViVur &FBase;
};

// CorrigerRelationsRessourceElevePartie [46] and CorrigerRelationsRessourceEleveGroupe [47],
// on conversion: the memberships of the placeholder, of no resource or of no pupil are
// destroyed together; one that starts before the year loses the days before it, one that
// ends after the year the days after it, one with reversed bounds is destroyed; a removal
// that raises does not stop the next; a sound membership is left alone.
TEST(PatchsEleves, RelationsDesPartiesEtDesGroupes46Et47) {
    struct Cas {
        // Genre selects the kind of membership planted, Appel is the first word of the noted
        // calls, and the two last texts are the messages expected for incoherent rows and for bad
        // bounds.
        TypeGenreRessource Genre;
        QString Appel, Incoherentes, Bornes;
    };
    const Cas cas[] = {
        {TypeGenreRessource::PartieDivision, u"Partie"_s,
         u"3 RelationsRessourceEleve (partie) incohérentes"_s,
         u"3 Bornes RelationsRessourceEleve (parties) incohérentes"_s},
        {TypeGenreRessource::Groupe, u"Groupe"_s,
         u"3 RelationsRessourceEleve (groupe) incohérentes"_s,
         u"3 Bornes RelationsGroupeEleve (groupe) incohérentes"_s},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Appel.toStdString());
        // A new base for each kind keeps the rows and fakes of one case out of the other.
        TBasePatchsEssai essai;
        const TPtr<TBaseEcoleEssai> &base = essai.Base;
        TXiRelationRessourceEleve &relations = *base->XiRelationRessourceEleve;
        // Both reserved numbers must differ from 0, or the placeholder row would be the same case
        // as the row without a resource. The values 55 and 56 also differ from the ordinary
        // resource 77 used below.
        if (base->XiPartieDeClasse->NumeroPartieParDefaut() == 0)
            base->XiPartieDeClasse->SetNumeroPartieParDefaut(55);
        if (base->XiGroupe->NumeroGroupeVide() == 0) base->XiGroupe->SetNumeroGroupeVide(56);
        const uint32_t reservee = c.Genre == TypeGenreRessource::PartieDivision
                                      ? base->XiPartieDeClasse->NumeroPartieParDefaut()
                                      : base->XiGroupe->NumeroGroupeVide();
        const uint32_t avant = base->CreerEleve(u"Avant"_s), apres = base->CreerEleve(u"Apres"_s);
        const uint32_t sain = base->CreerEleve(u"Sain"_s);
        essai.Completer();
        const auto relation = [&](TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                                  double ADebut, double AFin) {
            TypeRelationRessourceEleve r{0, AGenre, ARessource, AEleve, ADebut, AFin};
            return CreerSansControle(relations, r);
        };
        const double p = TBasePatchsEssai::KPremiereDate, d = TBasePatchsEssai::KDerniereDate;
        // An ordinary resource for the purpose of this test: neither 0 nor a reserved number set
        // above. The test creates no part or group for it, so it relies on the number alone.
        const uint32_t r = 77;
        // This row and the two after it have valid dates and differ only in the missing or
        // reserved link; they make the 3 of the first message.
        const uint32_t placeholder = relation(c.Genre, reservee, sain, p + 10, p + 90);
        const uint32_t sansRessource = relation(c.Genre, 0, sain, p + 10, p + 90);
        const uint32_t sansEleve = relation(c.Genre, r, 0, p + 10, p + 90);
        // This row, the next and the reversed one make the 3 of the second message. Here the
        // membership begins 20 days before the year, so the removal expected runs from 0 to p - 1,
        // the day before the first date.
        relation(c.Genre, r, avant, p - 20, p + 30);
        // Ends 40 days after the year, so the removal expected starts at d + 1 and has a far-off
        // end, noted as 9223372036854775808.
        relation(c.Genre, r, apres, d - 10, d + 40);
        const uint32_t inversee = relation(c.Genre, r, sain, p + 50, p + 40);
        const uint32_t saine = relation(c.Genre, r, sain, p + 100, p + 190);
        ASSERT_NE(saine, 0u);
        const auto services = Creer<TFauxServicesEleves>(*base);
        services->Installer();
        const auto gestion = Creer<TFauxGestionRessources>(*base);
        // The failing pupil is the first of the two removals. The call for the other one in the
        // expected list proves that the loop goes on after the exception.
        gestion->Leves = {avant};
        gestion->Installer();
        const QStringList messages = MessagesLecture(*base, KVersionRecente, true);
        EXPECT_TRUE(messages.contains(c.Incoherentes)) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages.contains(c.Bornes)) << messages.join(u'|').toStdString();
        // Only the two overflowing memberships go through removal between dates. The reversed one
        // is absent from this list and is checked below as destroyed.
        EXPECT_EQ(gestion->Appels,
                  (QStringList{
                      u"%1 %2 %3 0 %4 210"_s.arg(c.Appel).arg(avant).arg(r).arg(p - 1),
                      u"%1 %2 %3 %4 9223372036854775808 210"_s.arg(c.Appel).arg(apres).arg(r).arg(
                          d + 1)}));
        for (const uint32_t n : {placeholder, sansRessource, sansEleve, inversee})
            EXPECT_EQ(relations.Get(n), nullptr) << n;
        EXPECT_NE(relations.Get(saine), nullptr);
    }
}

} // namespace

namespace {

// The exam services of classes and of pupils, on their tables; the rows of Refuses raise.
template <class I> class TFauxServiceExamen : public TObjetInterfacable, public I {
    TAV_INTERFACES(TFauxServiceExamen, TObjetInterfacable, I)
public:
    // AClasses must agree with I, as nothing ties them together: true with the service of classes,
    // false with that of pupils. A mismatch would send a row number to the wrong table.
    TFauxServiceExamen(TBaseViVur &ABase, bool AClasses)
        : TObjetInterfacable(true), FBase(ABase), FClasses(AClasses) {}
    TCardinalDynArray Refuses;
    void ModifierExamenScolaire(uint32_t ANumero, uint32_t AExamen) override {
        // Raised before the row is read or written, so a refused class or pupil keeps its former
        // exam.
        if (Refuses.contains(ANumero)) throw EListError(u"verrouillé"_s);
        if (FClasses) {
            TypeClasse c = FBase.XiClasse->GetExistant(ANumero);
            c.NumeroExamenScolaire = AExamen;
            FBase.XiClasse->ModifierArticleXi(ANumero, c);
            return;
        }
        TypeEleve e = FBase.XiEleve->GetExistant(ANumero);
        e.NumeroExamenScolaire = AExamen;
        FBase.XiEleve->ModifierArticleXi(ANumero, e);
    }

private:
    TBaseViVur &FBase;
    bool FClasses;
};

// CorrigerExamensClassesEtEleves [114], below 27: the classes and pupils of the optional
// general series take the general series; a refused change is a line of one message.
TEST(PatchsEleves, ExamensDesSeriesOptionnelles114) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto classes = Creer<TFauxServiceExamen<IServiceClasseExamenPatch>>(base, true);
    const auto eleves = Creer<TFauxServiceExamen<IServiceEleveExamenPatch>>(base, false);
    InstallerExtension(base, IServiceClasseExamenPatch::IID,
                       TPtr<IInterface>(static_cast<IServiceClasseExamenPatch *>(classes.get())));
    InstallerExtension(base, IServiceEleveExamenPatch::IID,
                       TPtr<IInterface>(static_cast<IServiceEleveExamenPatch *>(eleves.get())));
    // Reuses the exam of that origin when the base already has one and creates it otherwise, so
    // there is no second exam of the same origin. Both returns must keep the same type, because
    // the lambda's return type is deduced from them.
    const auto examen = [&](TypeOrigineCreationExamenScolaire AOrigine, const QString &AAbr) {
        if (const uint32_t n = base.XiExamenScolaire->NumeroExamenDOrigine(AOrigine)) return n;
        TypeExamenScolaire e{};
        e.OrigineCreation = AOrigine;
        e.Abreviation = e.LibelleLong = AAbr;
        return CreerSansControle(*base.XiExamenScolaire, e);
    };
    const uint32_t generale = examen(OCES_Pre_SerieGenerale, u"G"_s);
    const uint32_t option = examen(OCES_Pre_SerieGeneraleOptionFacultative, u"GO"_s);
    const uint32_t c1 = base.CreerClasse(u"3A"_s), c2 = base.CreerClasse(u"3B"_s);
    const uint32_t e1 = base.CreerEleve(u"MARTIN"_s);
    essai.Completer();
    for (const uint32_t c : {c1, c2}) {
        TypeClasse r = base.XiClasse->GetExistant(c);
        r.NumeroExamenScolaire = option;
        base.XiClasse->ModifierArticleXi(c, r);
    }
    TypeEleve e = base.XiEleve->GetExistant(e1);
    e.NumeroExamenScolaire = option;
    base.XiEleve->ModifierArticleXi(e1, e);
    // One class is refused and the other accepted, so the same read shows a silent success and a
    // reported failure; the only pupil is refused too.
    classes->Refuses = {c2};
    eleves->Refuses = {e1};

    // A single string is expected, the class line before the pupil line, joined by the line break.
    // The adjacent literals form one text before arg is applied, so %1 and %2 are filled across
    // both. The class 3A, changed without trouble, has no line.
    EXPECT_EQ(MessagesLecture(base, TypeVersion{26}, false),
              QStringList{u"impossible de modifier l'examen de la classe 3B numero %1 \r\n "
                          u"impossible de modifier l'examen de l'élève MARTIN numéro %2 "_s.arg(c2)
                              .arg(e1)});
    EXPECT_EQ(base.XiClasse->GetExistant(c1).NumeroExamenScolaire, generale);
    EXPECT_EQ(base.XiClasse->GetExistant(c2).NumeroExamenScolaire, option);
    eleves->Refuses.clear();
    classes->Refuses.clear();
    // The rows refused before still carry the optional series, so a new read tries them again. It
    // now succeeds, and success gives no message.
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{26}, false).isEmpty());
    EXPECT_EQ(base.XiEleve->GetExistant(e1).NumeroExamenScolaire, generale);
}

// The disciplinary files' services, each call noted: a new file is a row of the file table
// for the pupil, a new element a row of the elements' table.
class TFauxServicesDossiers : public TObjetInterfacable,
                              public IServiceElementDossierPatch,
                              public IServiceDossierPatch,
                              public IServiceIncidentPatch {
    TAV_INTERFACES(TFauxServicesDossiers, TObjetInterfacable, IServiceElementDossierPatch,
                   IServiceDossierPatch, IServiceIncidentPatch)
public:
    explicit TFauxServicesDossiers(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    // The noted text holds the file, the kind, the element and the web flag as 0 or 1. The row is
    // really created, so the number returned designates an existing element.
    uint32_t CreerSurModele(const TypeElementDossier &AModele) override {
        Appels << u"Element %1 %2 %3 %4"_s.arg(AModele.NumeroDossier)
                      .arg(int(AModele.GenreElement))
                      .arg(AModele.NumeroElement)
                      .arg(int(AModele.PublicationWeb));
        return CreerSansControle(*FBase.XiElementDossier, AModele);
    }
    // Only the pupil is kept in the new row; the kind, the element, the number of objects, the
    // teacher and the staff member are visible in the noted text alone. The number returned is
    // what the patch can store on the protagonist.
    uint32_t CreerPourElementDeGenre(TypeGenreElementDossier AGenre, uint32_t AElement,
                                     std::span<const uint32_t> AObjets, uint32_t AProfesseur,
                                     uint32_t APersonnel, uint32_t AEleve) override {
        Appels << u"Dossier %1 %2 objets %3 %4 %5 %6"_s.arg(int(AGenre))
                      .arg(AElement)
                      .arg(AObjets.size())
                      .arg(AProfesseur)
                      .arg(APersonnel)
                      .arg(AEleve);
        TypeDossier d{};
        d.NumeroEleve = AEleve;
        return CreerSansControle(*FBase.XiDossier, d);
    }
    // Noted only: no row changes, so publication can be checked in Appels and nowhere else.
    void ModifierPublicationWebProtagoniste(uint32_t AIncident, uint32_t AProtagoniste,
                                            bool APublication) override {
        Appels << u"Publication %1 %2 %3"_s.arg(AIncident).arg(AProtagoniste).arg(APublication);
    }
    // One object serves three interfaces, so each identifier is registered with the pointer cast
    // to its own interface.
    void Installer() {
        InstallerExtension(FBase, IServiceElementDossierPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceElementDossierPatch *>(this)));
        InstallerExtension(FBase, IServiceDossierPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceDossierPatch *>(this)));
        InstallerExtension(FBase, IServiceIncidentPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceIncidentPatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// CorrigerProtagonistesIncidents [99], below 26: a pupil author of an incident whose object
// calls for a file joins the file of his punishment for it, or gets a new file of the
// incident; a victim gets none; an object published on the web publishes the author; an
// incident whose objects call for no file is left alone.
TEST(PatchsEleves, DossiersDesProtagonistesDIncidents99) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t puni = base.CreerEleve(u"Abel"_s), nouveau = base.CreerEleve(u"Brun"_s);
    const uint32_t victime = base.CreerEleve(u"Caron"_s);
    // One flag sets both the obligation of a file and the web publication. The serious object
    // therefore has both, the light one neither, and the two effects are not tested apart.
    const auto objet = [&](const QString &ALibelle, bool ADossier) {
        TypeObjetDossier o{};
        o.Libelle = ALibelle;
        o.DossierObligatoire = ADossier;
        o.PublicationWeb = ADossier;
        return CreerSansControle(*base.XiObjetDossier, o);
    };
    const uint32_t grave = objet(u"Violence"_s, true), leger = objet(u"Retard"_s, false);
    // Creates the incident, reported by staff member 7, and the row that links it to its object.
    // The 7 comes back in the call that creates a file.
    const auto incident = [&](uint32_t AObjet) {
        TypeIncident i{};
        i.GenreRapporteur = GIA_Personnel;
        i.NumeroRapporteur = 7;
        const uint32_t n = CreerSansControle(*base.XiIncident, i);
        CreerSansControle(*base.XiRelationMesureDisciplinaireObjetDossier,
                          TypeRelationMesureDisciplinaireObjetDossier{0, MD_Incident, n, AObjet});
        return n;
    };
    const uint32_t i = incident(grave), sansDossier = incident(leger);
    const auto protagoniste = [&](uint32_t AIncident, uint32_t AEleve,
                                  TypeGenreStatutProtagonisteIncident AStatut) {
        TypeRelationIncidentProtagoniste r{};
        r.Statut = AStatut;
        r.NumeroIncident = AIncident;
        r.GenreProtagonisteIncident = GIA_Eleve;
        r.NumeroProtagonisteIncident = AEleve;
        return CreerSansControle(*base.XiRelationIncidentProtagoniste, r);
    };
    const uint32_t rPuni = protagoniste(i, puni, GSP_Auteur);
    const uint32_t rNouveau = protagoniste(i, nouveau, GSP_Auteur);
    const uint32_t rVictime = protagoniste(i, victime, GSP_Victime);
    // The same pupil is also an author here, but of the incident whose object calls for no file,
    // so the difference in outcome comes from the object and not from the pupil.
    const uint32_t rLeger = protagoniste(sansDossier, nouveau, GSP_Auteur);
    // The existing file is reached through a chain of rows: the incident is linked to a
    // punishment, the punishment is an element of a file, and the file belongs to the pupil.
    // Without one of these links the pupil would look like one who has no file yet.
    TypePunition p{};
    p.NumeroEleve = puni;
    const uint32_t punition = CreerSansControle(*base.XiPunition, p);
    CreerSansControle(*base.XiRelationIncidentSanction,
                      TypeRelationIncidentSanction{0, i, GRPS_Punition, punition});
    TypeDossier d{};
    d.NumeroEleve = puni;
    const uint32_t dossier = CreerSansControle(*base.XiDossier, d);
    CreerSansControle(*base.XiElementDossier,
                      TypeElementDossier{0, dossier, GE_Punition, punition, false});
    const auto services = Creer<TFauxServicesDossiers>(base);
    services->Installer();

    // Version 26 is the bound itself and is excluded: no call is made. This read must come first,
    // since the next one settles the rows.
    MessagesLecture(base, TypeVersion{26, 0, 0, 0}, false);
    EXPECT_TRUE(services->Appels.isEmpty());
    MessagesLecture(base, TypeVersion{25, 0, 1, 9}, false);
    // Stops the test on a wrong count, because the lines below index the list. The four calls are
    // two for each author: a file element or a new file, then the publication.
    ASSERT_EQ(services->Appels.size(), 4) << services->Appels.join(u';').toStdString();
    EXPECT_EQ(services->Appels[0],
              u"Element %1 %2 %3 0"_s.arg(dossier).arg(int(GE_Incident)).arg(i));
    EXPECT_EQ(services->Appels[1], u"Publication %1 %2 1"_s.arg(i).arg(puni));
    // After the count of one object come teacher 0 and staff member 7, the reporter of the
    // incident, then the pupil.
    EXPECT_EQ(services->Appels[2],
              u"Dossier %1 %2 objets 1 0 7 %3"_s.arg(int(GE_Incident)).arg(i).arg(nouveau));
    EXPECT_EQ(services->Appels[3], u"Publication %1 %2 1"_s.arg(i).arg(nouveau));
    const TXiRelationIncidentProtagoniste &relations = *base.XiRelationIncidentProtagoniste;
    // The punished pupil's relation takes the file that already existed, not a new one.
    EXPECT_EQ(relations.GetExistant(rPuni).NumeroDossier, dossier);
    const uint32_t cree = relations.GetExistant(rNouveau).NumeroDossier;
    EXPECT_NE(cree, 0u);
    EXPECT_EQ(base.XiDossier->GetExistant(cree).NumeroEleve, nouveau);
    // Still 0 for the victim of the serious incident and for the author of the light one: neither
    // being a protagonist nor being an author is enough by itself.
    EXPECT_EQ(relations.GetExistant(rVictime).NumeroDossier, 0u);
    EXPECT_EQ(relations.GetExistant(rLeger).NumeroDossier, 0u);
}

} // namespace
