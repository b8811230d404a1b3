/*
 * Converts teacher rights profiles between the table and the current stored layout, and holds the
 * helpers that the older layouts share with it for the origin and the timetable rights. It also
 * creates the stored table, choosing the layout from the base's version, and attaches the manager
 * that provides the three predefined profiles. Origins are stored as plain integers, so each one
 * read goes through a range check before it becomes an enumeration value.
 */
#include "stored/personnels/NetAutorisationProfesseur.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/ConvertisseurDroitProfDeTAV.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetAutorisationProfesseur, RS_OrigineInconnue_D, "Origine de profil inconnue : %d")

namespace {

// One body serves reading and writing, since the fields have the same names in both records.
// OrigineCreation is left out on purpose: it is an integer on one side and an enumeration on the
// other, and reading it needs a check. A new field common to both records must be added here, or
// it is lost in both directions.
template <class A, class B> void CopierChamps(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.Libelle = ADe.Libelle;
    AVers.AutVelmar = ADe.AutVelmar;
    AVers.AutModeEnseignant = ADe.AutModeEnseignant;
    AVers.AutInternet = ADe.AutInternet;
    AVers.AutTav = ADe.AutTav;
    AVers.AutTavActif = ADe.AutTavActif;
    AVers.DeconnexionAuto = ADe.DeconnexionAuto;
    AVers.DelaiDeconnexion = ADe.DelaiDeconnexion;
}

} // namespace

TypeOrigineCreationAutorisationProfesseur OrigineAutorisationProfesseurLue(const TNetViVur &ANet,
                                                                           TPtr<IErreur> &AErreurs,
                                                                           uint32_t AOrigine) {
    // The value is unsigned, so the upper bound is enough. It relies on this being the last
    // origin: one added after it would be refused until the bound is moved.
    if (AOrigine <= OCAPr_Pre_Documentaliste)
        return TypeOrigineCreationAutorisationProfesseur(AOrigine);
    // The error is added to AErreurs and the conversion goes on, so the other fields of the row
    // are still read.
    AjouterErreurDeserialisation(
        &ANet, AErreurs,
        Format(ChargerChaineRessourceTraduite(NetAutorisationProfesseur_RS_OrigineInconnue_D),
               AOrigine));
    return OCAPr_Utilisateur;
}

QByteArray ConvertirDroitsTavAnciens(uint32_t AFin, const QByteArray &ADroits) {
    return TConvertisseurDroitProfDeTAV().Convertir(AFin, ADroits);
}

void TNetAutorisationProfesseur::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                    const TypeNetAutorisationProfesseur &ANet,
                                                    TypeAutorisationProfesseur &AArticle, uint8_t) {
    CopierChamps(ANet, AArticle);
    // AErreurs is passed on so that an unknown origin is reported against this table.
    AArticle.OrigineCreation =
        OrigineAutorisationProfesseurLue(*this, AErreurs, ANet.OrigineCreation);
}

void TNetAutorisationProfesseur::ConvertirVersNet(TPtr<IErreur> &,
                                                  const TypeAutorisationProfesseur &AArticle,
                                                  TypeNetAutorisationProfesseur &ANet, uint8_t,
                                                  uint32_t) {
    CopierChamps(AArticle, ANet);
    // Widening the enumeration to an integer can't fail, so writing needs no check and reports
    // nothing.
    ANet.OrigineCreation = AArticle.OrigineCreation;
}

void TGestionnaireArticlesInitiauxAutorisationProfesseur::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiAutorisationProfesseur) return;
    TXiAutorisationProfesseur &table = *b->XiAutorisationProfesseur;
    for (const auto o : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2, OCAPr_Pre_Documentaliste}) {
        const QString libelle = LibelleOrigineCreationAutorisationProfesseur(o);
        // Each origin is handled in its own call, which gives the number of the row found or made,
        // or 0 when there is none and only a check was asked for.
        Essayer([&]() -> uint32_t {
            // The origin is tried before the label, so a predefined profile that was renamed is
            // still recognised and no second one is made.
            if (const uint32_t n = table.NumeroDeOrigineCreation(o)) return n;
            if (const uint32_t n = table.NumeroDeLibelle(libelle)) {
                // The row operation of the profile service's change from a model.
                TypeAutorisationProfesseur p;
                // The full row is read so that writing it back changes the origin alone and keeps
                // the rights already set.
                table.LireExistant(n, p);
                p.OrigineCreation = o;
                table.Modifier(n, p);
                return n;
            }
            if (AVerificationSeule) return 0;
            // The row operation of the profile service's creation from a model.
            TypeAutorisationProfesseur p = table.ProfilPredefini(o);
            // The same text as in the search above, so that a later search by label finds this
            // row.
            p.Libelle = libelle;
            return table.Creer(p);
        });
    }
}

TNetXi *TInstanciateurAutorisationProfesseur::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    // The first form whose end version is above the base's is taken: 26 gives the form that ends
    // at 27, and 2017 matches none of the three and gives the current one.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetAutorisationProfesseurVUZAvant26_0_0>()},
                      {{27}, ClasseNetXi<TNetAutorisationProfesseurVUZAvant27_0_0>()},
                      {{2017}, ClasseNetXi<TNetAutorisationProfesseurVuzAvant2017>()}},
                     ClasseNetXi<TNetAutorisationProfesseur>()),
        TXiAutorisationProfesseur::ClassType(), QStringLiteral("AUTORISATIONPROFESSEUR"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiAutorisationProfesseur::ClassType(),
        Creer<TGestionnaireArticlesInitiauxAutorisationProfesseur>(ABase.BaseXi()));
    return net;
}
