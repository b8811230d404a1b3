#include "school/communication/EtiquetteMessage.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_EtiquetteMessage, RS_Reception, "Boite de réception")
TAV_RESSOURCE(TableVuz_EtiquetteMessage, RS_Archive, "Archives")
TAV_RESSOURCE(TableVuz_EtiquetteMessage, RS_Envoye, "Éléments envoyés")
TAV_RESSOURCE(TableVuz_EtiquetteMessage, RS_Brouillon, "Brouillons")
TAV_RESSOURCE(TableVuz_EtiquetteMessage, RS_Poubelle, "Éléments supprimés")
TAV_RESSOURCE(TableVuz_EtiquetteMessage, RS_Signalement, "Signalements")

QString LibelleEtiquettePredefinie(TypeOrigineCreationEtiquetteMessage AOrigine) {
    static constexpr const TChaineRessource *libelles[] = {
        nullptr,
        &TableVuz_EtiquetteMessage_RS_Reception,
        &TableVuz_EtiquetteMessage_RS_Archive,
        &TableVuz_EtiquetteMessage_RS_Envoye,
        &TableVuz_EtiquetteMessage_RS_Brouillon,
        &TableVuz_EtiquetteMessage_RS_Poubelle,
        &TableVuz_EtiquetteMessage_RS_Signalement};
    return TexteRessourceDe(libelles, size_t(AOrigine));
}

TXiEtiquetteMessage_Base::TXiEtiquetteMessage_Base(TXiEleve &AEleves,
                                                   TXiMaitreDeStage &AMaitresDeStage,
                                                   TXiPersonnel &APersonnels,
                                                   TXiProfesseur &AProfesseurs,
                                                   TXiResponsable &AResponsables)
    : TXiClientServeur(u"TXiEtiquetteMessage"_s), FEleves(AEleves),
      FMaitresDeStage(AMaitresDeStage), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FResponsables(AResponsables) {
    FIndexIndividuLibelle =
        CreerIndex(true, {u"NumeroIndividu"_s, u"GenreIndividu"_s, u"Libelle"_s});
    FIndexOrigineIndividu = CreerIndexAvecMode(
        AdapterModeIndex<TypeEtiquetteMessage>(
            [this](const TypeEtiquetteMessage &A) { return ModeIndexOrigineIndividu(A); }),
        {u"OrigineCreation"_s, u"NumeroIndividu"_s, u"GenreIndividu"_s});
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeEtiquetteMessage>(
            [this](const TypeEtiquetteMessage &A) { return ModeIndexOrigine(A); }),
        {u"OrigineCreation"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
}

void TXiEtiquetteMessage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferenceAuteur(
        *this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
        {GIA_Administratif, GIA_Personnel, GIA_Professeur, GIA_Responsable, GIA_Eleve});
}

TypeModeIndexation
TXiEtiquetteMessage_Base::ModeIndexOrigineIndividu(const TypeEtiquetteMessage &ARecord) const {
    return EstOrigineDossierSysteme(ARecord.OrigineCreation) ||
                   EstOrigineCouleur(ARecord.OrigineCreation)
               ? TypeModeIndexation::modeUnique
               : TypeModeIndexation::modeNonIndexe;
}

TypeModeIndexation
TXiEtiquetteMessage_Base::ModeIndexOrigine(const TypeEtiquetteMessage &ARecord) const {
    return EstOrigineDossierSysteme(ARecord.OrigineCreation) ? TypeModeIndexation::modeUnique
                                                             : TypeModeIndexation::modeNonIndexe;
}

TXiEtiquetteMessage::TXiEtiquetteMessage(TXiEleve &AEleves, TXiMaitreDeStage &AMaitresDeStage,
                                         TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                                         TXiResponsable &AResponsables)
    : TXiEtiquetteMessage_Base(AEleves, AMaitresDeStage, APersonnels, AProfesseurs, AResponsables),
      FEtiquettesPredefinies(*this), FDossiersSysteme(CellulesTransactionnelles<6>(*this)) {}

bool TXiEtiquetteMessage::EstModifiable(uint32_t ANumero) const {
    return !FEtiquettesPredefinies.Contains(ANumero);
}

bool TXiEtiquetteMessage::EstSupprimable(uint32_t ANumero) const {
    return !FEtiquettesPredefinies.Contains(ANumero);
}

uint32_t TXiEtiquetteMessage::NumeroEtiquetteDeLibelle(uint32_t AIndividu,
                                                       TypeGenreIndividuAuteur AGenre,
                                                       const QString &ALibelle) const {
    TypeEtiquetteMessage cle{};
    cle.NumeroIndividu = AIndividu;
    cle.GenreIndividu = AGenre;
    cle.Libelle = ALibelle;
    return FIndexIndividuLibelle->NumeroDeCle(&cle);
}

uint32_t TXiEtiquetteMessage::NumeroEtiquetteDOrigine(TypeOrigineCreationEtiquetteMessage AOrigine,
                                                      uint32_t AIndividu,
                                                      TypeGenreIndividuAuteur AGenre) const {
    TypeEtiquetteMessage cle{};
    cle.OrigineCreation = AOrigine;
    cle.NumeroIndividu = AIndividu;
    cle.GenreIndividu = AGenre;
    if (ModeIndexOrigineIndividu(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexOrigineIndividu->NumeroDeCle(&cle);
}

TCardinalDynArray TXiEtiquetteMessage::EtiquettesDeIndividu(uint32_t AIndividu,
                                                            TypeGenreIndividuAuteur AGenre) const {
    TypeEtiquetteMessage cle{};
    cle.NumeroIndividu = AIndividu;
    cle.GenreIndividu = AGenre;
    return FIndexIndividuLibelle->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiEtiquetteMessage::EtiquettesDOrigineDeIndividu(TypeOrigineCreationEtiquetteMessage AOrigine,
                                                  uint32_t AIndividu,
                                                  TypeGenreIndividuAuteur AGenre) const {
    TypeEtiquetteMessage cle{};
    cle.OrigineCreation = AOrigine;
    cle.NumeroIndividu = AIndividu;
    cle.GenreIndividu = AGenre;
    return FIndexOrigineIndividu->NumerosDeCle(&cle);
}

TypeEnsembleCardinal
TXiEtiquetteMessage::EtiquettesUtilisateurDeIndividu(uint32_t AIndividu,
                                                     TypeGenreIndividuAuteur AGenre) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : EtiquettesDeIndividu(AIndividu, AGenre))
        if (EstEtiquetteNonSysteme(n)) r.Add(n);
    return r;
}

QString TXiEtiquetteMessage::LibelleEtiquette(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEtiquetteMessage::Libelle);
}

bool TXiEtiquetteMessage::EstEtiquetteNonSysteme(uint32_t ANumero) const {
    const TypeEtiquetteMessage *r = Get(ANumero);
    return r && !EstOrigineDossierSysteme(r->OrigineCreation);
}

void TXiEtiquetteMessage::EnregistrerEtiquettePredefinie(uint32_t ANumero) {
    TypeEtiquetteMessage etiquette;
    LireExistant(ANumero, etiquette);
    FEtiquettesPredefinies.Add(ANumero);
    if (EstOrigineDossierSysteme(etiquette.OrigineCreation))
        FDossiersSysteme[size_t(etiquette.OrigineCreation) - OCEM_Pre_Reception] = ANumero;
}
