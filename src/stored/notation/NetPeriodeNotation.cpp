/*
 * Creates the marking period table and guarantees the rows that the program expects in it.
 * Instancier creates the table, declares the manager of initial rows and, for older Italian bases,
 * registers a converter that runs after reading. The standard periods, the exam periods and the
 * make-up session all go through Assurer, which finds, adopts or creates one row and returns its
 * number. The six standard periods come first; the exam periods follow only if the table held no
 * row before that step.
 */
#include "stored/notation/NetPeriodeNotation.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremiereLigne.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/systeme/InformationApplication.h"

TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Trimestre1, "Trimestre 1")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Abr_Trimestre1, "T1")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Trimestre2, "Trimestre 2")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Abr_Trimestre2, "T2")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Trimestre3, "Trimestre 3")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Abr_Trimestre3, "T3")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Semestre1, "Semestre 1")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Abr_Semestre1, "S1")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Semestre2, "Semestre 2")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Abr_Semestre2, "S2")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_AnneeContinu, "Année continue")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Abr_AnneeContinu, "AC")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_BacBlanc, "Bac blanc")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_BrevetBlanc, "Brevet blanc")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_HorsPeriode, "Hors période")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_ControleCoursFormation,
              "Contrôle en cours de formation")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Abr_ControleCoursFormation, "CCF")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Rattrapage, "Session de rattrapage")
TAV_RESSOURCE(NetTableVuz_PeriodeNotation, RS_Abr_Rattrappage, "RA")

namespace {
// Labels and abbreviations are loaded translated, so both the text given to new rows and the text
// searched for by label follow the language in use.
QString TextePeriodeNotation(const TChaineRessource &AChaine) {
    return ChargerChaineRessourceTraduite(AChaine);
}

// Used for periods that are neither a trimester, a semester nor the year: the genre is Aucun, and
// the two numbers merely hold their first values.
constexpr TypePeriodeDeNotation SansNotationPeriode{TypeGenreNotation::Aucun, Trimestre1,
                                                    Semestre1};
} // namespace

TGestionnaireArticlesInitiauxPeriodeNotation::TGestionnaireArticlesInitiauxPeriodeNotation(
    TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("PERIODENOTATION")) {}

// Hands ArticleFixe four steps for one fixed period: find it by origin, find it by label, adopt
// the row found by label, or create it. The origin is the lasting key: once a row carries it, the
// user may rename the period without a second one being made. The result is the row number, or 0
// when there is none, which callers must test before using it as a row.
uint32_t TGestionnaireArticlesInitiauxPeriodeNotation::Assurer(
    bool AVerificationSeule, TypeOrigineCreationPeriodeNotation AOrigine, const QString &ALibelle,
    const QString &AAbreviation, const TypePeriodeDeNotation &AInfos, bool AModifiable) {
    TXiPeriodeNotation &periodes = *BaseViVur()->XiPeriodeNotation;
    // Computed once so that an adopted row and a created one get the same publication setting.
    const bool publiee = AOrigine != OCPN_Expl_CCF;
    return ArticleFixe(
        AVerificationSeule, [&] { return periodes.NumeroDOrigine(AOrigine); },
        [&] {
            // An exact comparison, case included: a period labelled "trimestre 1" does not match
            // "Trimestre 1".
            return PremiereLigneQui(
                periodes, [&](const TypePeriodeNotation &P) { return P.Libelle == ALibelle; });
        },
        [&](uint32_t ANumero) {
            // Works on a copy and hands it back through Modifier. Only the origin and the
            // publication change: an adopted "Trimestre 1" keeps its own abbreviation, dates,
            // notation kind and Modifiable flag, whatever the caller passed for them.
            TypePeriodeNotation p = *periodes.GetArticleExistant(ANumero);
            p.OrigineCreation = AOrigine;
            p.PublicationWeb = publiee;
            periodes.Modifier(ANumero, p);
        },
        [&] {
            // The row operation of the period service's creation (IServicePeriodeNotation.
            // Creer), then of the origin and publication the manager gives the new row.
            TypePeriodeNotation p;
            // Comes before the assignments so that they override the defaults; fields not set
            // below, such as the two dates, keep the default values.
            periodes.ValeursParDefautDe(p);
            p.OrigineCreation = AOrigine;
            p.Libelle = ALibelle;
            p.Abreviation = AAbreviation;
            p.InfosPeriodeNotation = AInfos;
            p.Modifiable = AModifiable;
            p.PublicationWeb = publiee;
            return periodes.Creer(p);
        });
}

// Ensures the six standard periods and records their row numbers in the table's sets and official
// slots. In a check-only pass the flag goes down to Assurer, but the registration below still
// takes place, since it concerns the loaded table and not the stored rows.
void TGestionnaireArticlesInitiauxPeriodeNotation::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiPeriodeNotation) return;
    TXiPeriodeNotation &periodes = *b->XiPeriodeNotation;
    // The order of these entries matters: the position of each one becomes its
    // TypePeriodeNotationOfficielle value below. In infos, the part that does not apply stays at
    // its first value: the second semester is {Semestrielle, Trimestre1, Semestre2}, and the year
    // has Trimestre1 and Semestre1.
    const struct {
        TypeOrigineCreationPeriodeNotation origine;
        const TChaineRessource &libelle, &abreviation;
        TypePeriodeDeNotation infos;
    } standards[] = {
        {OCPN_Pre_Trimestre1,
         NetTableVuz_PeriodeNotation_RS_Trimestre1,
         NetTableVuz_PeriodeNotation_RS_Abr_Trimestre1,
         {TypeGenreNotation::Trimestrielle, Trimestre1, Semestre1}},
        {OCPN_Pre_Trimestre2,
         NetTableVuz_PeriodeNotation_RS_Trimestre2,
         NetTableVuz_PeriodeNotation_RS_Abr_Trimestre2,
         {TypeGenreNotation::Trimestrielle, Trimestre2, Semestre1}},
        {OCPN_Pre_Trimestre3,
         NetTableVuz_PeriodeNotation_RS_Trimestre3,
         NetTableVuz_PeriodeNotation_RS_Abr_Trimestre3,
         {TypeGenreNotation::Trimestrielle, Trimestre3, Semestre1}},
        {OCPN_Pre_Semestre1,
         NetTableVuz_PeriodeNotation_RS_Semestre1,
         NetTableVuz_PeriodeNotation_RS_Abr_Semestre1,
         {TypeGenreNotation::Semestrielle, Trimestre1, Semestre1}},
        {OCPN_Pre_Semestre2,
         NetTableVuz_PeriodeNotation_RS_Semestre2,
         NetTableVuz_PeriodeNotation_RS_Abr_Semestre2,
         {TypeGenreNotation::Semestrielle, Trimestre1, Semestre2}},
        {OCPN_Pre_Annuelle,
         NetTableVuz_PeriodeNotation_RS_AnneeContinu,
         NetTableVuz_PeriodeNotation_RS_Abr_AnneeContinu,
         {TypeGenreNotation::Annuelle, Trimestre1, Semestre1}},
    };
    int place = 0;
    for (const auto &s : standards) {
        const uint32_t n = Assurer(AVerificationSeule, s.origine, TextePeriodeNotation(s.libelle),
                                   TextePeriodeNotation(s.abreviation), s.infos, false);
        // A 0 names no row: the sets hold rows only, the slot is emptied.
        if (n) {
            periodes.AjouterPeriodeNonModifiable(n);
            periodes.AjouterPeriodePredefinie(n);
        }
        // The place advances even when n is 0, so a missing period does not shift the next ones:
        // trimester 1 is always slot 0, semester 1 slot 3 and the year slot 5.
        periodes.SetPeriodeOfficielle(n, TypePeriodeNotationOfficielle(place++));
    }
}

void TGestionnaireArticlesInitiauxPeriodeNotation::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    // Tests the count taken before the standard periods were added; the present count would
    // already include them. A base that had rows is left alone, so exam periods that a user
    // deleted do not come back.
    if (ANombreArticlesAvant != 0 || !b || !b->XiPeriodeNotation) return;
    const struct {
        TypeOrigineCreationPeriodeNotation origine;
        const TChaineRessource &libelle;
        const TChaineRessource *abreviation;
    } examens[] = {
        {OCPN_Expl_BacBlanc, NetTableVuz_PeriodeNotation_RS_BacBlanc, nullptr},
        {OCPN_Expl_BrevetBlanc, NetTableVuz_PeriodeNotation_RS_BrevetBlanc, nullptr},
        {OCPN_Expl_HorsPeriode, NetTableVuz_PeriodeNotation_RS_HorsPeriode, nullptr},
        {OCPN_Expl_CCF, NetTableVuz_PeriodeNotation_RS_ControleCoursFormation,
         &NetTableVuz_PeriodeNotation_RS_Abr_ControleCoursFormation},
    };
    // A null abbreviation becomes an empty string; only the continuous assessment has one, "CCF".
    // Unlike the standard periods, these are created modifiable.
    for (const auto &e : examens)
        Assurer(false, e.origine, TextePeriodeNotation(e.libelle),
                e.abreviation ? TextePeriodeNotation(*e.abreviation) : QString(),
                SansNotationPeriode, true);
}

// Ensures the make-up session through the same search, adoption and creation as the other fixed
// periods, outside the two initial steps. It is created as not modifiable and published, with no
// notation kind. Returns 0 when there is no base or no period table.
uint32_t TGestionnaireArticlesInitiauxPeriodeNotation::AssurerRattrapage() {
    if (!BaseViVur() || !BaseViVur()->XiPeriodeNotation) return 0;
    return Assurer(false, OCPN_Pre_Rattrapage,
                   TextePeriodeNotation(NetTableVuz_PeriodeNotation_RS_Rattrapage),
                   TextePeriodeNotation(NetTableVuz_PeriodeNotation_RS_Abr_Rattrappage),
                   SansNotationPeriode, false);
}

// Has a manager of its own, separate from the one Instancier declares for the initial rows, so the
// errors it collects are those of this conversion alone.
TConvertisseurNouvelleBaseItalienne::TConvertisseurNouvelleBaseItalienne(TBaseViVur *ABase)
    : TObjetInterfacable(true),
      FGestionnaire(Creer<TGestionnaireArticlesInitiauxPeriodeNotation>(ABase)) {}

void TConvertisseurNouvelleBaseItalienne::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    // Must run before the errors are taken from the manager, or those it raises would not reach
    // AErreurs.
    FGestionnaire->AssurerRattrapage();
    AjouterErreurFille(FGestionnaire->PrendreErreurs(), AErreurs);
}

TNetXi *TInstanciateurPeriodeNotation::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetPeriodeNotation>(), TXiPeriodeNotation::ClassType(),
                            QStringLiteral("PERIODENOTATION"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiPeriodeNotation::ClassType(),
        Creer<TGestionnaireArticlesInitiauxPeriodeNotation>(ABase.BaseXi()));
    // Without a table there is no dictionary, which skips the converter registration altogether.
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    TPtr<IInformationApplication> information;
    // The tests run from left to right: the extension is requested only once the base is known to
    // exist, and the country is read only once the extension was obtained. A base at 2017.0.2.1
    // gets the converter, one at 2017.0.2.2 does not.
    if (convertisseurs && ABase.VersionBase() < TypeVersion{2017, 0, 2, 2} && ABase.BaseXi() &&
        ABase.BaseXi()->TryGetExtension(information) && information->PaysDistribution() == ITALIE) {
        // The cast yields null when the base is not a TBaseViVur.
        const TPtr<TConvertisseurNouvelleBaseItalienne> c =
            Creer<TConvertisseurNouvelleBaseItalienne>(dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        convertisseurs->AjouterConvertisseur(
            QStringLiteral("C_Cvt_ConvertisseurPeriodeITAvant2017_0_2_2"),
            TPtr<IInterface>(c->CommeInterface()));
    }
    return net;
}
