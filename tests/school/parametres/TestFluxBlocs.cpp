/*
 * Checks that eight parameter blocks survive being written to a byte stream and read back. One
 * function per block builds either a blank block or one holding chosen values, and a single table
 * pairs that function with the stream size expected from it. The test writes the filled block,
 * compares the size, reads the bytes into a blank block of the same kind and writes that one
 * again. Equal bytes the second time stand in for comparing the fields one by one.
 */
#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresContact.h"
#include "school/parametres/ParametresDEP.h"
#include "school/parametres/ParametresExportNotanet.h"
#include "school/parametres/ParametresGEP.h"
#include "school/parametres/ParametresIdentite.h"
#include "school/types/Telephone.h"

#include "core/serialisation/OutilsSerialisation.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct CasFlux {
    const char *bloc;
    // The fixed-size values; each string and byte array adds its 4-byte count and its
    // bytes (UTF-8 for a string).
    int octets;
    // A new block, given every stored field a value unless AVide.
    std::function<TPtr<TParametresBase>(bool AVide)> creer;
    // Only the lengths of these strings and arrays enter the expected size. The table can
    // therefore give filler bytes, as the identite row does, and an empty entry still counts for
    // its 4 bytes.
    QStringList chaines;
    QList<QByteArray> tableaux;
};

TPtr<TParametresBase> Configuration(bool AVide) {
    const TPtr<TParametresGrille> grille = Creer<TParametresGrille>();
    const TPtr<TParametresConfiguration> c =
        Creer<TParametresConfiguration>(Creer<TParametresAnnee>(grille, false), grille);
    if (AVide) return c;
    // The setters come after the initialisation, so the values they give are the ones left in the
    // stream.
    c->InitialiserNouvelleBase(ParametresSelonPays(FRANCE));
    // Bit n stands for cycle n, so this domain holds cycles 1 and 62, the two ends of the range.
    c->SetDomaineVerrouCycles(TypeDomaine(0x4000000000000002));
    // Four different bytes: a field read back shortened or in another byte order would change the
    // second stream.
    c->SetNumeroCourrier(0x01020304);
    c->SetHeureLimitePriseEnCompteAbsenceDemiPension(RepasSoir, 0.5);
    c->SetObsoleteOptionsGenerationMotDePasse({OGMDP_AvecAuMoinsUnChiffre});
    c->SetOptionsMaquetteLivretScolaireOfficiel({OMLSO_AvecAutresDisciplines});
    c->SetUniteCalculDureeStage(7);
    c->SetUtilisationVelmar(true);
    return c;
}

TPtr<TParametresBase> AbsenceEleve(bool AVide) {
    const TPtr<TParametresAbsenceEleve> a = Creer<TParametresAbsenceEleve>();
    if (AVide) return a;
    TypeParametresSelonPays pays = ParametresSelonPays(FRANCE);
    // Changes a local copy of the country's values; the block takes the number from it during the
    // initialisation.
    pays.DureeDAlerteMemoEleve = 0x01020304;
    a->InitialiserNouvelleBase(pays);
    a->SetPriseEnCompteCoursCalculDansDJ(true);
    a->SetDureeRetardDefaut(0x0A0B0C0D);
    return a;
}

TPtr<TParametresBase> Calculateur(bool AVide) {
    const TPtr<TParametresCalculateur> c =
        Creer<TParametresCalculateur>(Creer<TParametresGrille>());
    if (AVide) return c;
    c->InitialiserNouvelleBase(ParametresSelonPays(FRANCE));
    c->SetOptionsCalculQuinzaines({oqMaxHoraireProfStrictChaqueQuinzaine});
    c->SetMaxContraintesParRessource(0x01020304);
    c->SetIndispANePasAppliquer(
        {DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleMateriel});
    c->SetAutoriserDepassementSeuils(true);
    c->SetChoixOptim(ttoClasses, 2, tcoMemesHoraires);
    c->SetInfosPoidsLimiteApMidi(-3);
    c->SetAssouplissementActif(aspJoursEcourtesGarantisClasse, true);
    c->SetAssouplissementSeuil2(aspMaxHoraireProf, 4);
    // Criteria are numbered from 1. Criterion 3 gets 3, 30 and 300, and the 27 values all differ,
    // so a bound read into the wrong criterion or the wrong column shows up.
    for (TypeOrdreCriteresMultiCalcul k = 1; k <= 9; ++k) {
        c->SetBornesMultiCalculDebut(k, k);
        c->SetBornesMultiCalculFin(k, 10 * k);
        c->SetBornesMultiCalculPas(k, 100 * k);
    }
    c->SetIncompatibiliteMatiere2jours(true);
    c->SetGenreSuperpositionConseil(tgscEclater);
    c->SetPrioritePlaceUnique(true);
    return c;
}

TPtr<TParametresBase> Contact(bool AVide) {
    const TPtr<TParametresContact> c = Creer<TParametresContact>();
    if (AVide) return c;
    // The phone mask belongs to TypeTelephone, not to the block. It is put back after the
    // initialisation so that other tests find the mask they had before.
    const QString masque = TypeTelephone::MasqueNumero();
    c->InitialiserNouvelleBase(ParametresSelonPays(FRANCE));
    TypeTelephone::SetMasqueNumero(masque);
    c->SetPaysReferent(u"BELGIQUE"_s);
    return c;
}

TPtr<TParametresBase> DEP(bool AVide) {
    const TPtr<TParametresDEP> d = Creer<TParametresDEP>();
    if (AVide) return d;
    d->InitialiserNouvelleBase();
    // A negative count checks that the sign survives the round trip.
    d->SetNombreDemiJourneesOuvrees(-4);
    return d;
}

TPtr<TParametresBase> ExportNotanet(bool AVide) {
    const TPtr<TParametresExportNotanet> e = Creer<TParametresExportNotanet>();
    if (AVide) return e;
    e->SetOptionExportMMNonCalculees(ExportSouple);
    e->SetOptionExportMMFacultative(true);
    return e;
}

TPtr<TParametresBase> GEP(bool AVide) {
    const TPtr<TParametresGEP> g = Creer<TParametresGEP>();
    if (AVide) return g;
    g->SetConformiteMEFSDepuisGEP(true);
    g->SetNumeroServiceGEPAGenerer(0x01020304);
    g->SetBaseCreeeAPartirDePROECO(true);
    return g;
}

TPtr<TParametresBase> Identite(bool AVide) {
    const TPtr<TParametresIdentite> i = Creer<TParametresIdentite>();
    if (AVide) return i;
    i->SetContenuJpegSignature(QByteArray("\xFF\xD8", 2));
    // The explicit length is needed because the content starts with a zero byte, where a plain C
    // string would end. The block's third array stays empty, which makes 6 + 4 + 7 = 17 bytes in
    // all.
    i->SetContenuJpegCachet(QByteArray("\x00\x01\x02", 3));
    return i;
}

} // namespace

// Each block's stream holds its stated bytes and gives back every stored field.
TEST(FluxBlocs, EcrireEtLireChamps) {
    const CasFlux cas[] = {
        {"configuration",
         107,
         Configuration,
         {u"Ici, vous pouvez saisir un commentaire lié  à votre fichier."_s, QString()},
         {}},
        {"absence", 30, AbsenceEleve, {}, {}},
        {"calculateur", 379, Calculateur, {}, {}},
        {"contact",
         0,
         Contact,
         {u"33"_s, u"BELGIQUE"_s, ParametresSelonPays(FRANCE).MasqueTelephoniqueDef},
         {}},
        {"DEP", 12, DEP, {}, {}},
        {"export", 5, ExportNotanet, {}, {}},
        {"GEP", 6, GEP, {}, {}},
        {"identite", 0, Identite, {}, {QByteArray(2, 'x'), QByteArray(), QByteArray(3, 'x')}},
    };
    for (const CasFlux &c : cas) {
        SCOPED_TRACE(c.bloc);
        const TPtr<TParametresBase> bloc = c.creer(false);
        const QByteArray champs = Ecrire([&](TBinaryFormatter *f) { bloc->EcrireChamps(f); });
        int attendu = c.octets;
        for (const QString &chaine : c.chaines) attendu += 4 + int(chaine.toUtf8().size());
        for (const QByteArray &tableau : c.tableaux) attendu += 4 + int(tableau.size());
        EXPECT_EQ(champs.size(), attendu);

        const TPtr<TParametresBase> lu = c.creer(true);
        // A blank block has to write something else than the filled one; otherwise the final
        // comparison would pass even if reading did nothing.
        EXPECT_NE(Ecrire([&](TBinaryFormatter *f) { lu->EcrireChamps(f); }), champs);
        const auto lecteur = Lecteur(champs);
        lu->LireChamps(lecteur.get());
        // Nothing may be left over: a field written but not read would leave its bytes here.
        EXPECT_EQ(Restant(lecteur.get()), 0);
        EXPECT_EQ(Ecrire([&](TBinaryFormatter *f) { lu->EcrireChamps(f); }), champs);
    }
}
