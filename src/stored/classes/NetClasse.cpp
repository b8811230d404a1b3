/*
 * Converts school classes between their stored record and TypeClasse, for the current layout and
 * three older ones that are only read. LireCommun fills what the layouts share, then each reader
 * adds its own fields or the values its layout lacks. Instancier picks the layout from the version
 * of the base, attaches the partner identifier action, declares the manager of the empty class
 * and, for older bases, registers a converter that recomputes the positioning. The number of the
 * empty class, set by the manager, is later used when writing to decide which references are
 * required.
 */
#include "stored/classes/NetClasse.h"

#include "stored/socle/ActionRecuperationIdPartenaire.h"
#include "stored/socle/ChoixForme.h"

#include "school/classes/Calendrier.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Niveau.h"
#include "school/classes/Salle.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/CDI.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/requetes/RequetesClasse.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include <algorithm>

namespace {

// The fields of every layout; the level and the report layouts required only when the stored
// form checks and the class is not the empty one.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeClasse &AArticle) {
    // One template body serves the four layouts because they name these fields alike. The
    // preferred room is left to the callers, since the layout below 26 has none. Without a base,
    // each lookup below receives a null table.
    TBaseViVur *b = ATable.BaseViVur();
    const bool conditionnel = ATable.Verification() && ANet.OrigineCreation != OCCL_Vide;
    // Binds the table and the error holder, so that each reference below states just its target,
    // its stored identifier and whether it is required.
    const auto lire = [&](TXiClientServeur_ *ATableCible, uint32_t AIdent, bool AObligatoire) {
        return TraduireIdentEnNumero(ATableCible, AIdent, AObligatoire, &ATable, AErreurs);
    };
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Nom = ANet.Nom;
    AArticle.NumeroCalendrierPreferentiel =
        lire(b ? b->XiCalendrier : nullptr, ANet.IdentCalendrierPreferentiel, false);
    AArticle.GenreNotation = ANet.GenreNotation;
    AArticle.NumeroNiveau = lire(b ? b->XiNiveau : nullptr, ANet.IdentNiveau, conditionnel);
    AArticle.BulletinPersonnalise = ANet.BulletinPersonnalise;
    AArticle.RelevePersonnalise = ANet.RelevePersonnalise;
    AArticle.NumeroExamenScolaire =
        lire(b ? b->XiExamenScolaire : nullptr, ANet.IdentExamenScolaire, false);
    AArticle.NumeroFiliere = lire(b ? b->XiFiliere : nullptr, ANet.IdentFiliere, false);
    AArticle.Infos = ANet.Infos;
    AArticle.Effectif = ANet.Effectif;
    AArticle.NumeroDivisionGEP = lire(b ? b->XiDivisionGEP : nullptr, ANet.IdentDivisionGEP, false);
    AArticle.NomDivisionGEP = ANet.NomDivisionGEP;
    // The establishment and the constraints are required whatever the origin of the class, unlike
    // the level and the report layouts. Even the empty class needs both.
    AArticle.NumeroEtablissementBase =
        lire(b ? b->XiEtablissementBase : nullptr, ANet.IdentEtablissementBase, true);
    AArticle.NumeroContraintes =
        lire(b ? b->XiContraintesClasse : nullptr, ANet.IdentContraintes, true);
    AArticle.Couleur = ANet.Couleur;
    std::copy(std::begin(ANet.DatesSaisieOrientations), std::end(ANet.DatesSaisieOrientations),
              std::begin(AArticle.DatesSaisieOrientations));
    std::copy(std::begin(ANet.PublierSaisieOrientations), std::end(ANet.PublierSaisieOrientations),
              std::begin(AArticle.PublierSaisieOrientations));
    AArticle.PublierBrevet = ANet.PublierBrevet;
    AArticle.DatePublierBrevet = ANet.DatePublierBrevet;
    AArticle.PublierCompetence = ANet.PublierCompetence;
    AArticle.DatePublierCompetence = ANet.DatePublierCompetence;
    AArticle.NumeroMaquetteReleve =
        lire(b ? b->XiMaquetteReleve : nullptr, ANet.IdentMaquetteReleve, conditionnel);
    AArticle.SuffixePourGroupe = ANet.SuffixePourGroupe;
    AArticle.NumeroMaquetteBulletinCompetence =
        lire(b ? b->XiBulletin : nullptr, ANet.IdentMaquetteBulletinCompetence, conditionnel);
    AArticle.CodeLongItalie = ANet.CodeLongItalie;
    // Neither value is in the stored record, so both are set here and do not keep what the
    // caller's article held.
    AArticle.EstExtrait = false;
    AArticle.Visible = true;
}

// The layouts before 2017: positioned by average, no documentation centre, no national
// identifier; the short Italian code dropped.
void ValeursAvant2017(TypeClasse &AArticle) {
    // This positioning is provisional: TConvertisseurClasseAvant2017 recomputes it for the real
    // classes from their services.
    AArticle.Positionnement = POS_Moyenne;
    AArticle.NumeroCDI = 0;
    AArticle.idOnde = QString();
}

} // namespace

void TNetClasse::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetClasse &ANet,
                                    TypeClasse &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    TBaseViVur *b = BaseViVur();
    AArticle.Positionnement = ANet.Positionnement;
    // Optional, as are the documentation centre and the calendar: a class may have no preferred
    // room.
    AArticle.NumeroSallePreferentielle = TraduireIdentEnNumero(
        b ? b->XiSalle : nullptr, ANet.IdentSallePreferentielle, false, this, AErreurs);
    AArticle.NumeroCDI =
        TraduireIdentEnNumero(b ? b->XiCDI : nullptr, ANet.IdentCDI, false, this, AErreurs);
    AArticle.idOnde = ANet.idOnde;
}

void TNetClasse::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeClasse &AArticle,
                                  TypeNetClasse &ANet, uint8_t, uint32_t ANumero) {
    TBaseViVur *b = BaseViVur();
    // Writing recognises the empty class by its number, while reading does so by its origin. The
    // number must therefore have been set by CreerArticlesReferences; with no base or no class
    // table, no class counts as the empty one and a checking table requires the level and both
    // report layouts.
    const bool conditionnel =
        Verification() && !(b && b->XiClasse && ANumero == b->XiClasse->NumeroClasseVide());
    // The reverse of the translation in LireCommun: a number in memory becomes a stored
    // identifier. The required flags must stay the same in both directions, or a class could be
    // written and then reported when read.
    const auto ecrire = [&](TXiClientServeur_ *ATable, uint32_t ANumeroCible, bool AObligatoire) {
        return TraduireNumeroEnIdent(ATable, ANumeroCible, AObligatoire, this, AErreurs);
    };
    // The record is reset first, so a member missed below would hold zero or an empty text and not
    // a value from an earlier record.
    ANet = TypeNetClasse{};
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Nom = AArticle.Nom;
    ANet.IdentCalendrierPreferentiel =
        ecrire(b ? b->XiCalendrier : nullptr, AArticle.NumeroCalendrierPreferentiel, false);
    ANet.GenreNotation = AArticle.GenreNotation;
    ANet.Positionnement = AArticle.Positionnement;
    ANet.IdentNiveau = ecrire(b ? b->XiNiveau : nullptr, AArticle.NumeroNiveau, conditionnel);
    ANet.BulletinPersonnalise = AArticle.BulletinPersonnalise;
    ANet.RelevePersonnalise = AArticle.RelevePersonnalise;
    ANet.IdentExamenScolaire =
        ecrire(b ? b->XiExamenScolaire : nullptr, AArticle.NumeroExamenScolaire, false);
    ANet.IdentFiliere = ecrire(b ? b->XiFiliere : nullptr, AArticle.NumeroFiliere, false);
    ANet.Infos = AArticle.Infos;
    ANet.Effectif = AArticle.Effectif;
    ANet.IdentDivisionGEP =
        ecrire(b ? b->XiDivisionGEP : nullptr, AArticle.NumeroDivisionGEP, false);
    ANet.NomDivisionGEP = AArticle.NomDivisionGEP;
    ANet.IdentEtablissementBase =
        ecrire(b ? b->XiEtablissementBase : nullptr, AArticle.NumeroEtablissementBase, true);
    ANet.IdentSallePreferentielle =
        ecrire(b ? b->XiSalle : nullptr, AArticle.NumeroSallePreferentielle, false);
    ANet.IdentContraintes =
        ecrire(b ? b->XiContraintesClasse : nullptr, AArticle.NumeroContraintes, true);
    ANet.Couleur = AArticle.Couleur;
    std::copy(std::begin(AArticle.DatesSaisieOrientations),
              std::end(AArticle.DatesSaisieOrientations), std::begin(ANet.DatesSaisieOrientations));
    std::copy(std::begin(AArticle.PublierSaisieOrientations),
              std::end(AArticle.PublierSaisieOrientations),
              std::begin(ANet.PublierSaisieOrientations));
    ANet.PublierBrevet = AArticle.PublierBrevet;
    ANet.DatePublierBrevet = AArticle.DatePublierBrevet;
    ANet.PublierCompetence = AArticle.PublierCompetence;
    ANet.DatePublierCompetence = AArticle.DatePublierCompetence;
    ANet.IdentMaquetteReleve =
        ecrire(b ? b->XiMaquetteReleve : nullptr, AArticle.NumeroMaquetteReleve, conditionnel);
    ANet.SuffixePourGroupe = AArticle.SuffixePourGroupe;
    ANet.IdentMaquetteBulletinCompetence = ecrire(
        b ? b->XiBulletin : nullptr, AArticle.NumeroMaquetteBulletinCompetence, conditionnel);
    ANet.IdentCDI = ecrire(b ? b->XiCDI : nullptr, AArticle.NumeroCDI, false);
    ANet.CodeLongItalie = AArticle.CodeLongItalie;
    ANet.idOnde = AArticle.idOnde;
}

void TNetClasseAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetClasseAvant2017 &ANet,
                                             TypeClasse &AArticle, uint8_t) {
    // The shared part does not touch the positioning, the room, the documentation centre or the
    // national identifier; the lines after it supply these four.
    LireCommun(*this, AErreurs, ANet, AArticle);
    TBaseViVur *b = BaseViVur();
    AArticle.NumeroSallePreferentielle = TraduireIdentEnNumero(
        b ? b->XiSalle : nullptr, ANet.IdentSallePreferentielle, false, this, AErreurs);
    ValeursAvant2017(AArticle);
}

void TNetClasseAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetClasseAvant27 &ANet, TypeClasse &AArticle,
                                           uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    TBaseViVur *b = BaseViVur();
    AArticle.NumeroSallePreferentielle = TraduireIdentEnNumero(
        b ? b->XiSalle : nullptr, ANet.IdentSallePreferentielle, false, this, AErreurs);
    ValeursAvant2017(AArticle);
    // TypeClasse receives no partner identifier, so the text is passed on apart from the article,
    // marked RP_Classe as belonging to a class. Instancier attaches the matching action to the
    // table.
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Classe);
}

void TNetClasseAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetClasseAvant26 &ANet, TypeClasse &AArticle,
                                           uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    // This layout stores no room, so the number is set to 0, meaning none.
    AArticle.NumeroSallePreferentielle = 0;
    ValeursAvant2017(AArticle);
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Classe);
}

void TGestionnaireArticlesInitiauxClasse::CreerArticlesReferences(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Both tables are needed: creating the empty class writes a constraints row as well as the
    // class.
    if (!b || !b->XiClasse || !b->XiContraintesClasse) return;
    // A new class names the standard grade-report template: in a base whose templates are not
    // made yet, their manager makes it first.
    if (b->XiMaquetteReleve && !b->XiMaquetteReleve->NumeroMaquetteStandard())
        b->TraiterArticlesInitiaux(TXiMaquetteReleve::ClassType(), AVerificationSeule);
    // And the standard competence report-card layout, made by the layouts' manager.
    if (b->XiBulletin && !b->XiBulletin->BulletinStandardCompetences())
        b->TraiterArticlesInitiaux(TXiBulletin::ClassType(), AVerificationSeule);
    TXiClasse &classes = *b->XiClasse;
    // The callbacks are, in order, the lookup by origin, the lookup by name, the adoption of a
    // class found by name, and the creation. A lookup answers 0 when it finds nothing.
    const uint32_t n = ArticleFixe(
        AVerificationSeule,
        [&]() -> uint32_t {
            // The scan stops at the first class with this origin; if several had it, the others
            // would be left as they are.
            for (const uint32_t c : classes.TousLesNumeros())
                if (classes.GetArticleExistant(c)->OrigineCreation == OCCL_Vide) return c;
            return 0;
        },
        [&] { return classes.NumeroClasseDeNom(QString()); },
        [&](uint32_t ANumero) {
            // The change is made on a copy and written back through Modifier, so the other fields
            // of the adopted class keep their values.
            TypeClasse c = *classes.GetArticleExistant(ANumero);
            c.OrigineCreation = OCCL_Vide;
            classes.Modifier(ANumero, c);
            // Its half-board days go one by one, going on after a refusal
            // (IServiceRelationRessourceJourDemiPension.SupprimerTableau).
            if (TXiRelationRessourceJourDemiPension *jours = b->XiRelationRessourceJourDemiPension)
                for (const uint32_t r :
                     jours->RelationsDeRessource(ANumero, TypeGenreRessource::Classe))
                    try {
                        jours->Supprimer(TCardinalDynArray{r});
                    } catch (const Exception &) {}
        },
        [&] {
            // The row operations of the class service's creation of a default class with an
            // empty name and no primary service (IServiceClasse.Creer): its constraints row,
            // then the class.
            TypeContraintesClasse contraintes;
            b->XiContraintesClasse->ValeursParDefautDe(contraintes);
            TypeClasse c;
            classes.ValeursParDefautDe(c);
            c.OrigineCreation = OCCL_Vide;
            c.Nom = QString();
            // The constraints row is created first because the class must hold its number, and
            // that reference is required on writing even for the empty class.
            c.NumeroContraintes = b->XiContraintesClasse->Creer(contraintes);
            return classes.Creer(c);
        });
    // ConvertirVersNet compares against this number to exempt the empty class from the required
    // level and report layouts.
    classes.SetNumeroClasseVide(n);
}

void TConvertisseurClasseAvant2017::TraiterPostTable(TPtr<IErreur> &AErreurs, TClass) {
    // The positioning is computed from the services through RequetesClasse, so without it, or
    // without the base or its classes, nothing is changed.
    if (!FBase || !FBase->XiClasse || !FBase->RequetesClasse) return;
    TXiClasse &classes = *FBase->XiClasse;
    // Kept as a lambda so that the same pass can run inside a transaction or directly.
    const auto positionner = [&] {
        for (const uint32_t n : classes.EnsembleNumerosClassesReelles()) {
            // The row operation of the class service's change of positioning without the
            // services' (IServiceClasse.ModifierPositionnement).
            TypeClasse c = *classes.GetArticleExistant(n);
            // A class whose services are all without marks gets POS_Echelle; a single service with
            // marks is enough for POS_Moyenne. The row is written back even when the value is
            // unchanged.
            c.Positionnement =
                FBase->RequetesClasse->ServicesDeClasseTousSansNotes(n) ? POS_Echelle : POS_Moyenne;
            // A refused change is added as a child error and the loop goes on with the next class,
            // so one refusal does not undo or stop the others.
            try {
                classes.Modifier(n, c);
            } catch (const Exception &e) {
                AjouterErreurFille(NouvelleErreur(e.Message()), AErreurs);
            }
        }
    };
    // With a storage behind the base, all the changes are grouped in one transaction; without one,
    // the pass runs directly.
    if (FBase->Stockage())
        FBase->FaireEnTransaction(positionner);
    else
        positionner();
}

TNetXi *TInstanciateurClasse::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(version,
                                         {{{26, 0, 0, 0}, ClasseNetXi<TNetClasseAvant26>()},
                                          {{27, 0, 0, 0}, ClasseNetXi<TNetClasseAvant27>()},
                                          {{2017, 0, 0, 0}, ClasseNetXi<TNetClasseAvant2017>()}},
                                         ClasseNetXi<TNetClasse>()),
                            TXiClasse::ClassType(), QStringLiteral("CLASSE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    if (net) AttacherActionIdPartenaire(ABase, net);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiClasse::ClassType(),
        Creer<TGestionnaireArticlesInitiauxClasse>(ABase.BaseXi(), QStringLiteral("CLASSE")));
    // Converters are registered only when the table was created and the base has a dictionary to
    // hold them.
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    // This limit is higher than that of the layouts. A base at 2017.0.0.5 is read with the current
    // layout, stored positioning included, yet its positioning is still recomputed; from
    // 2017.0.1.1 the stored value stands.
    if (convertisseurs && version < TypeVersion{2017, 0, 1, 1}) {
        // The cast gives null when the base is of another type; TraiterPostTable checks for that
        // before doing anything.
        const TPtr<TConvertisseurClasseAvant2017> c =
            Creer<TConvertisseurClasseAvant2017>(dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
        // One converter object is registered twice: under its name, and as the step to run for the
        // class table.
        convertisseurs->AjouterConvertisseur(QStringLiteral("C_Cvt_PositionnementClasseAvant2017"),
                                             TPtr<IInterface>(c->CommeInterface()));
        convertisseurs->AjouterConvertisseurPostTable(TXiClasse::ClassType(),
                                                      TPtr<IConvertisseurPostTable>(c.get()));
    }
    return net;
}
