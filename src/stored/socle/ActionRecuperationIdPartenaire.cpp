#include "stored/socle/ActionRecuperationIdPartenaire.h"

#include "stored/contrats/IdentifiantsPartenaires.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <memory>

TAV_RESSOURCE(ActionRecuperationIdPartenaire, RS_ServiceAbsent, "Service %s absent")
TAV_RESSOURCE(ActionRecuperationIdPartenaire, RS_Refus, "Identifiant partenaire %s : %s")

void TActionRecuperationIdPartenaire::SetInfos(const QString &AIdentifiant,
                                               TypeGenreRessourceSourceIdentifiant AGenre) {
    FIdentifiant = TypeLoginChiffre();
    FIdentifiant.Affecter(AIdentifiant);
    FGenre = AGenre;
    Armer();
}

QString TActionRecuperationIdPartenaire::NomSource(uint8_t AGenrePartenaire) {
    switch (AGenrePartenaire) {
    case 1: return QStringLiteral("ITALIE");
    case 8: return QStringLiteral("PLURILOGIC");
    default: return {};
    }
}

void TActionRecuperationIdPartenaire::Executer(TPtr<IErreur> &AErreurs, uint32_t ANumero) {
    const QString source = NomSource(FGenrePartenaire);
    if (source.isEmpty()) return;
    try {
        // An empty identifier may leave no enciphered bytes at all.
        if (FIdentifiant.FValeurChiffree.isEmpty() || FIdentifiant.ValeurEnClair().isEmpty())
            return;
        TPtr<IIdentifiantsPartenaires> service;
        if (!BaseXi() || !BaseXi()->TryGetExtension(service)) {
            AjouterErreurFille(
                NouvelleErreur(Format(
                    ChargerChaineRessourceTraduite(ActionRecuperationIdPartenaire_RS_ServiceAbsent),
                    QStringLiteral("IIdentifiantsPartenaires"))),
                AErreurs);
            return;
        }
        uint32_t numeroSource = service->SourceDeNom(source);
        if (!numeroSource) numeroSource = service->CreerSourcePartenaire(source);
        service->CreerIdentifiant(ANumero, FGenre, numeroSource, FIdentifiant);
    } catch (const Exception &e) {
        AjouterErreurFille(NouvelleErreur(Format(ChargerChaineRessourceTraduite(
                                                     ActionRecuperationIdPartenaire_RS_Refus),
                                                 source, e.Message())),
                           AErreurs);
    }
}

void AttacherActionIdPartenaire(TNetBase &ABase, TNetXi *ANet) {
    auto *net = dynamic_cast<TNetViVur *>(ANet);
    if (!net) return;
    const TypeVersion &v = ABase.VersionBase();
    if (v < TypeVersion{25} || !(v < TypeVersion{27})) return;
    auto action = std::make_unique<TActionRecuperationIdPartenaire>(net->BaseViVur(),
                                                                    ABase.GenrePartenaire());
    net->SetActionIdPartenaire(action.get());
    net->AjouterActionPostLecture(std::move(action));
}

void TransmettreIdPartenaire(const TNetViVur &ATable, const QString &AIdentifiant,
                             TypeGenreRessourceSourceIdentifiant AGenre) {
    if (TActionRecuperationIdPartenaire *a = ATable.ActionIdPartenaire())
        a->SetInfos(AIdentifiant, AGenre);
}
