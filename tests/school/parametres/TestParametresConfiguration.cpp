/*
 * Exercises the configuration block: the fixed numbers of its setters, the events it publishes,
 * its new-base values and the masking of its option sets. A changed value can leave two traces, a
 * record with the partner, which suspension stops, and an event on the publisher, which it does
 * not. The tests read both traces apart, and compare serialised bytes to show that something did
 * or did not change. Replay and raw reading go through the same block, so values from either
 * source must obey the same rules.
 */
#include "school/parametres/ParametresConfiguration.h"

#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// This block is built on a year's settings object, itself built on the grid. The delegating
// constructor makes one grid and passes it both to the year and to the base fixture, so that they
// agree on it.
struct TConfigurationEssai : TBlocEssai<TParametresConfiguration> {
    TConfigurationEssai() : TConfigurationEssai(Creer<TParametresGrille>()) {}
    explicit TConfigurationEssai(const TPtr<TParametresGrille> &AGrille)
        : TBlocEssai(Creer<TParametresAnnee>(AGrille, false), AGrille) {}
};

} // namespace

// The numbers are the file format's, with gaps: 14 is the roll-call switch, and 13, 17,
// 18 or a number past 44 change nothing.
TEST(ParametresConfiguration, NumerosDesSetters) {
    static_assert(_TParametresConfiguration::cSetAfficherSequences == 1 &&
                  _TParametresConfiguration::cSetGestionAppelsNonFaits == 14 &&
                  _TParametresConfiguration::cSetParametresServiceParDefaut == 16 &&
                  _TParametresConfiguration::cSetVerrouillerCDTVises == 19 &&
                  _TParametresConfiguration::cSetDeplacerSubstitutsVerrouilles == 44);
    // Numbers 1 to 44 without the gaps 13, 17 and 18 make 41, the count expected here. A method
    // added to the interface therefore fails this check until its number has been thought about.
    EXPECT_EQ(TDeclarationInterface<IParametresConfiguration>::NombreMethodes - 3, 41);
    TConfigurationEssai t;
    TParametresConfiguration &c = *t.Bloc;
    c.AppliquerModification(14, UnParametre<TParametreBooleen>(u"AGestionAppelsNonFaits"_s, true));
    EXPECT_TRUE(c.GetGestionAppelsNonFaits());
    const QByteArray etat = t.Etat();
    // 0 and 45 lie just outside the range and the other three are its gaps. The whole state is
    // compared, so a number wrongly routed to a neighbouring setter would be noticed.
    for (const uint32_t numero : {0u, 13u, 17u, 18u, 45u})
        c.AppliquerModification(numero, TDictionnaireParametres());
    EXPECT_EQ(t.Etat(), etat);

    // Both setters take a subscript, so their records end in 1. The time is kept as a fraction of
    // a day: 0.75 is 18:00.
    c.SetParametresServiceParDefaut(gsdMatiereProfSurMemeLigne, true);
    c.SetHeureLimitePriseEnCompteAbsenceDemiPension(RepasSoir, 0.75);
    // The first record comes from the replay of number 14 above, since a replayed change is
    // recorded like a direct one; mid(1) skips it.
    EXPECT_EQ(
        t.Partenaire->FChangements.mid(1),
        (QStringList{
            u"16: AGenreParametresServiceParDefaut=10, AParametresServiceParDefaut=vrai | 1"_s,
            u"38: AGenreRepasHeureLimitePriseEnCompteAbsenceDemiPension=1, "
            "AHeureLimitePriseEnCompteAbsenceDemiPension=date 0.75 | 1"_s}));
    // The meals are 0 for RepasMidi and 1 for RepasSoir, so 2 is the first invalid subscript.
    EXPECT_THROW(c.SetGestionMenu(TypeGenreRepasEleve(2), true), ERangeError);

    TConfigurationEssai cible;
    t.Rejouer(*cible.Bloc);
    EXPECT_EQ(cible.Etat(), t.Etat());
}

// The five publishing setters publish whenever the value changes, partner suspended or
// not, with the new value; an equal value neither notifies nor publishes.
TEST(ParametresConfiguration, Publications) {
    // Listener for one subject. The value arrives as an untyped pointer, so the cast holds only
    // because the subscription below is limited to DOMAINEVERROUCYCLES, whose value is a
    // TypeDomaine.
    struct TEcoute {
        QStringList Domaines;
        void Sur(TPublisher *, const TCheminEvenement &, const void *AValeur) {
            Domaines << QString::number(static_cast<const TypeDomaine *>(AValeur)->Valeur);
        }
    } ecoute;
    TConfigurationEssai t;
    TParametresConfiguration &c = *t.Bloc;
    const auto rappel = TypeCallbackNotification::De<&TEcoute::Sur>(&ecoute);
    // The callback points at the local listener, so it is withdrawn at the end with the same
    // arguments.
    t.Publisher->GestionAbonnementParametreBase(true, rappel, &c, u"DOMAINEVERROUCYCLES"_s,
                                                cNotifApresModification);
    c.SetDomaineVerrouCycles(TypeDomaine(0b110));
    // The transaction opens after 0b110 is in place, which makes that the value to return to.
    // Setting it again must take no snapshot, record nothing and publish nothing.
    const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
    c.SetDomaineVerrouCycles(TypeDomaine(0b110));
    EXPECT_FALSE(t.AInstantane(transaction));
    EXPECT_EQ(t.Partenaire->FChangements.size(), 1);
    EXPECT_EQ(ecoute.Domaines, QStringList{u"6"_s});
    // From here the partner's list stays at one record while the publications go on.
    t.Partenaire->FSuspendues = true;
    c.SetDomaineVerrouCycles(TypeDomaine(0b1000));
    // Negating the current value guarantees a real change whatever the default; an equal value
    // would publish nothing.
    c.SetGestionFilieres(!c.GetGestionFilieres());
    c.SetTailleMaxDocJointEtablissement(10);
    c.SetSemainesCalendaires(true);
    c.SetActivationMessagerie(true);
    // This setter changes a value but is not one of the publishing five, so the list below has no
    // entry for it.
    c.SetNumeroCourrier(3);
    EXPECT_EQ(t.Partenaire->FChangements.size(), 1);
    EXPECT_EQ(ecoute.Domaines, (QStringList{u"6"_s, u"8"_s}));
    const QString prefixe = u"PARAMBASETParametresConfigurationApresModification"_s;
    // Six events in the order of the calls: the domain twice, for 6 and then 8, and once for each
    // of the four other publishing setters.
    EXPECT_EQ(t.Publies,
              (QStringList{prefixe + u"DOMAINEVERROUCYCLES"_s, prefixe + u"DOMAINEVERROUCYCLES"_s,
                           prefixe + u"FILIERE"_s, prefixe + u"TAILLEMAXDOCJOINTETABLISSEMENT"_s,
                           prefixe + u"SEMAINESCALENDAIRES"_s, prefixe + u"MESSAGERIE"_s}));
    // The rollback goes back to 0b110, the value at the start of the transaction, not to the
    // block's initial one.
    transaction->Rollback();
    EXPECT_EQ(c.GetDomaineVerrouCycles(), TypeDomaine(0b110));
    t.Publisher->GestionAbonnementParametreBase(false, rappel, &c, u"DOMAINEVERROUCYCLES"_s,
                                                cNotifApresModification);
}

// A new base: the comment with its two blanks, the country's switches, the standard
// report-book options, nothing recorded.
TEST(ParametresConfiguration, NouvelleBase) {
    TConfigurationEssai t;
    TParametresConfiguration &c = *t.Bloc;
    TypeParametresSelonPays pays = ParametresSelonPays(FRANCE);
    // The country's record is altered before use, so the checks show that the block follows the
    // record it is given rather than constants of its own. 1234 is easy to recognise.
    pays.TailleMaxDocJointEtablissement = 1234;
    pays.GestionEntrepriseParDefaut = true;
    pays.VerrouillerCDTVises = true;
    pays.GestionGAEVDansDorvane = true;
    pays.GestionIntendanceParDefaut = true;
    c.InitialiserNouvelleBase(pays);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    EXPECT_TRUE(t.Publies.isEmpty());
    EXPECT_EQ(c.GetCommentaireBase(),
              u"Ici, vous pouvez saisir un commentaire lié  à votre fichier."_s);
    EXPECT_EQ(c.GetDelaiPurge(), 45);
    EXPECT_EQ(c.GetObsoleteTailleMinMotDePasse(), 8);
    EXPECT_EQ(c.GetDateEffetMinimum(), -1.0);
    EXPECT_EQ(c.GetOptionsMaquetteLivretScolaireStandard(),
              TypeOptionsMaquetteLivretScolaireStandard::Plein());
    // The full set has eight options in bits 0 to 7, hence 255.
    EXPECT_EQ(TMethodesOptionsMaquetteLivretScolaireStandard::EnsembleEnCardinal(
                  c.GetOptionsMaquetteLivretScolaireStandard()),
              255u);
    EXPECT_EQ(c.GetTailleMaxDocJointEtablissement(), 1234);
    EXPECT_TRUE(c.GetGestionEntrepriseActive() && c.GetVerrouillerCDTVises() &&
                c.GetGestionGAEVDansDorvane() && c.GetGestionIntendance());
    EXPECT_EQ(c.GetModeCalculECTS(), ECTSSeuil);
    EXPECT_TRUE(c.GetCompresserFichierDeNotes() && c.GetGestionFilieres() &&
                c.GetGestionAppelsNonFaits() && c.GetActivationMessagerie() &&
                c.GetVerrouillerCDTNonRempliVises() && c.GetGestionParcoursExcellence() &&
                c.GetDeplacerSubstitutsVerrouilles());
    EXPECT_TRUE(c.GetActivationGestionDemiPension(RepasMidi));
    EXPECT_FALSE(c.GetActivationGestionDemiPension(RepasSoir));
    EXPECT_TRUE(c.GetGestionMenu(RepasMidi));
    EXPECT_FALSE(c.GetGestionMenu(RepasSoir));
    // Three of the service defaults start false and the others true. The loop checks the whole
    // range, and the number printed on failure tells which one is wrong.
    for (int32_t g = gsdAvecSousServices; g <= gsdMatiereProfSurMemeLigne; ++g) {
        const bool faux = g == gsdAppreciationParSousService ||
                          g == gsdToutProfSurLigneResponsable || g == gsdMatiereProfSurMemeLigne;
        EXPECT_EQ(c.GetParametresServiceParDefaut(TypeGenreServiceParDefaut(g)), !faux) << g;
    }
    EXPECT_EQ(c.GetHeureLimitePriseEnCompteAbsenceDemiPension(RepasMidi), 0.0);
    EXPECT_FALSE(c.GetUtilisationVelmar() || c.GetGestionAffectationRessourcesDansTAV());
    // The block also keeps the country's settings it was initialised with, as the altered size
    // shows when read back.
    EXPECT_EQ(c.ParametresPays().TailleMaxDocJointEtablissement, 1234);
}

// The sets keep only their members' bits, read from a stream or from a change.
TEST(ParametresConfiguration, BitsHorsDesEnsembles) {
    TConfigurationEssai t;
    TParametresConfiguration &c = *t.Bloc;
    // This set has a single option, so of the eight bits sent in the change only bit 0 may remain.
    c.AppliquerModification(
        32, UnParametre<TParametreCardinal>(u"AOptionsMaquetteLivretScolaireOfficiel"_s, 0xFF));
    EXPECT_EQ(TMethodesOptionsMaquetteLivretScolaireOfficiel::EnsembleEnCardinal(
                  c.GetOptionsMaquetteLivretScolaireOfficiel()),
              1u);
    // The three sets follow 61 bytes of fixed values and the two strings, empty here.
    QByteArray champs = t.Champs();
    // Each empty string takes four bytes for its length, so the sets begin at 61 + 8 = 69. Three
    // sets of four bytes make the 12 replaced below. A field added before them moves this offset.
    const int debut = 61 + 8;
    champs.replace(debut, 12, Hex("FFFFFFFF FFFFFFFF FFFFFFFF"));
    const auto lecteur = Lecteur(champs);
    c.LireChamps(lecteur.get());
    // Nothing may be left unread: masking the bits must not alter how many bytes a set takes from
    // the stream.
    EXPECT_EQ(Restant(lecteur.get()), 0);
    // Five options leave 31, eight leave 255 and one leaves 1, although 32 bits were read for
    // each.
    EXPECT_EQ(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(
                  c.GetObsoleteOptionsGenerationMotDePasse()),
              31u);
    EXPECT_EQ(TMethodesOptionsMaquetteLivretScolaireStandard::EnsembleEnCardinal(
                  c.GetOptionsMaquetteLivretScolaireStandard()),
              255u);
    EXPECT_EQ(TMethodesOptionsMaquetteLivretScolaireOfficiel::EnsembleEnCardinal(
                  c.GetOptionsMaquetteLivretScolaireOfficiel()),
              1u);
    // Written out again, the sets show the masked values, low byte first, so the extra bits were
    // dropped on reading and do not travel further.
    EXPECT_EQ(t.Champs().mid(debut, 12), Hex("1F000000 FF000000 01000000"));
}
