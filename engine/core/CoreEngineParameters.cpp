/*
 * Binds each tunable field of the engine's stages to a named key in the parameter registry,
 * passing the field's address and a type-matched add call, so the registry reads and writes the
 * live engine members. The heading and blank-line calls only lay out the configuration text
 * between the keys. Each key is named after the class whose setting it is, not after the object
 * that holds the field, so several keys land on nested objects inside the segmenter.
 * registerOptimizerParameters repeats one fixed block of optimizer keys for each smoothing phase
 * under a numbered prefix.
 */
#include "CoreEngine.h"
#include "OptimizerSettings.h"

#include <string>

// The registration order is the line order of the configuration texts: each heading
// is followed by a blank line, each group of keys by one or two blank lines.
void CoreEngine::registerParameters()
{
    ParameterRegistry& r = parameterRegistry;
    r.leaderWidth = 52;
    // A section title is always followed by exactly one blank line; groups inside a section are
    // instead separated by bare addBlankLine calls.
    auto heading = [&r](const char* text) {
        r.addSection(text);
        r.addBlankLine();
    };
    // Closes a section, so that the next heading is preceded by two blank lines.
    auto twoBlankLines = [&r] {
        r.addBlankLine();
        r.addBlankLine();
    };

    heading("CoreEngine Configuration Parameters");

    heading("Shared");
    r.addInt(&shared.is_anti_aliased, "Shared::is_anti_aliased");
    twoBlankLines();

    heading("Preprocessor");
    r.addInt(&preprocessor.filter_type, "Preprocessor::filter_type");
    r.addInt(&preprocessor.reduce_noise_order, "Preprocessor::reduce_noise_order");
    twoBlankLines();

    heading("Palette Finder et al.");
    r.addFloat(&paletteFinder.cost_per_color, "PaletteFinder::cost_per_color");
    r.addInt(&paletteFinder.use_16_hist_bins, "PaletteFinder::use_16_hist_bins");
    r.addInt(&paletteFinder.use_26_connected_peaks, "PaletteFinder::use_26_connected_peaks");
    // The edge-weight keys sit in this group because that weight lowers the influence of edge
    // pixels on the palette search.
    r.addDouble(&edgeImage.edge_weight_scale, "EdgeImage::edge_weight_scale");
    r.addDouble(&edgeImage.edge_weight_floor, "EdgeImage::edge_weight_floor");
    twoBlankLines();

    // All "Segmenter::" keys but the last bind the region merger inside the segmenter.
    RegionMerger& merger = segmenter.regionMerger;
    heading("Segmenter");
    r.addInt(&merger.max_iterations, "Segmenter::max_iterations");
    r.addFloat(&merger.lambda_pre, "Segmenter::lambda_pre");
    r.addFloat(&merger.lambda_initial, "Segmenter::lambda_initial");
    r.addFloat(&merger.lambda_final, "Segmenter::lambda_final");
    r.addInt(&merger.min_num_pixels, "Segmenter::min_num_pixels");
    r.addInt(&merger.num_iter_btwn_renum, "Segmenter::num_iter_btwn_renum");
    r.addFloat(&merger.rise_fraction, "Segmenter::rise_fraction");
    r.addFloat(&merger.size_penalty_weight, "Segmenter::size_penalty_weight");
    r.addFloat(&merger.size_penalty_power, "Segmenter::size_penalty_power");
    r.addInt(&segmenter.use_over_seg_diag_extr, "Segmenter::use_over_seg_diag_extr");
    twoBlankLines();

    // The sub-pixel and super-pixel segmenters share the field names lambda_f and
    // use_connected_24_iteration; only the class prefix in the key keeps the two entries apart.
    SubPixelSegmenter& subPixel = segmenter.subPixelSegmenter;
    heading("SubPixelSegmenter");
    r.addFloat(&subPixel.lambda_f, "SubPixelSegmenter::lambda_f");
    r.addFloat(&subPixel.beach_lambda_f, "SubPixelSegmenter::beach_lambda_f");
    r.addFloat(&subPixel.color_cluster_margin, "SubPixelSegmenter::color_cluster_margin");
    r.addInt(&subPixel.use_connected_24_iteration, "SubPixelSegmenter::use_connected_24_iteration");
    twoBlankLines();

    SuperPixelSegmenter& superPixel = segmenter.superPixelSegmenter;
    heading("SuperPixelSegmenter");
    r.addFloat(&superPixel.lambda_f, "SuperPixelSegmenter::lambda_f");
    r.addInt(&superPixel.use_connected_24_iteration, "SuperPixelSegmenter::use_connected_24_iteration");
    twoBlankLines();

    heading("SubPixelSegmentation");
    r.addFloat(&subPixelSegmentation.self_weight_eps, "SubPixelSegmentation::self_weight_eps");
    r.addFloat(&subPixelSegmentation.self_weight_penalty_low, "SubPixelSegmentation::self_weight_penalty_low");
    r.addFloat(&subPixelSegmentation.self_weight_penalty_high, "SubPixelSegmentation::self_weight_penalty_high");
    twoBlankLines();

    heading("SuperPixels");
    r.addFloat(&superPixels.self_weight_eps, "SuperPixels::self_weight_eps");
    r.addFloat(&superPixels.self_weight_penalty_low, "SuperPixels::self_weight_penalty_low");
    r.addFloat(&superPixels.self_weight_penalty_high, "SuperPixels::self_weight_penalty_high");
    // A single blank line sets the FlowField key apart inside the SuperPixels section rather than
    // ending the section.
    r.addBlankLine();
    r.addFloat(&flowField.affinity_cost_scale, "FlowField::affinity_cost_scale");
    twoBlankLines();

    // One element per smoothing phase.
    ContourSmoother& smoother = contourSmoother;
    heading("ContourSmoother");
    // The count 3 here and the loop bound below are the same phase count; changing the number of
    // phases means changing every one of them together.
    r.addIntArray(smoother.measurement_types, 3, "ContourSmoother::measurement_types");
    r.addIntArray(smoother.optimizer_type, 3, "ContourSmoother::optimizer_type");
    r.addIntArray(smoother.prior_types, 3, "ContourSmoother::prior_types");
    r.addFloatArray(smoother.prior_strengths, 3, "ContourSmoother::prior_strengths");
    r.addFloatArray(smoother.length_penalty_weights, 3, "ContourSmoother::length_penalty_weights");
    r.addIntArray(smoother.do_puncture_corners, 3, "ContourSmoother::do_puncture_corners");
    r.addIntArray(smoother.is_enabled, 3, "ContourSmoother::is_enabled");
    r.addBlankLine();
    r.addFloat(&smoother.length_barrier_weight, "ContourSmoother::length_barrier_weight");
    r.addFloat(&smoother.air_pressure_weight, "ContourSmoother::air_pressure_weight");
    r.addFloat(&smoother.perturbation_range, "ContourSmoother::perturbation_range");
    r.addFloat(&smoother.puncture_flatness_thresh, "ContourSmoother::puncture_flatness_thresh");
    r.addFloat(&smoother.puncture_corner_thresh, "ContourSmoother::puncture_corner_thresh");
    r.addDouble(&smoother.anti_inv_pot_meas_scale, "ContourSmoother::anti_inv_pot_meas_scale");
    r.addDouble(&smoother.anti_inv_pot_prior_scale, "ContourSmoother::anti_inv_pot_prior_scale");
    r.addBlankLine();

    // Plain addSection rather than heading, because the loop supplies the blank line before each
    // phase block, including the first.
    r.addSection("ContourSmoother - Optimizer");
    for (int n = 0; n < 3; ++n) {
        r.addBlankLine();
        // The prefixes run phase_0 to phase_2, so one key reads, for example,
        // "ContourSmoother::phase_1.cg_max_iter".
        registerOptimizerParameters(r, smoother.phaseSettings[n], "ContourSmoother::phase_" + std::to_string(n));
    }
    twoBlankLines();

    heading("BezierFitter");
    r.addInt(&bezierFitter.max_iterations, "BezierFitter::max_iterations");
    r.addFloat(&bezierFitter.stat_thresh_initial, "BezierFitter::stat_thresh_initial");
    r.addFloat(&bezierFitter.stat_thresh_final, "BezierFitter::stat_thresh_final");
    // The last section ends with one blank line instead of two.
    r.addBlankLine();
}

// Registers seventeen keys, each named prefix + "." + field name, in the line order of one phase
// block; settings is bound by address, so the keys act on that phase's own object.
void registerOptimizerParameters(ParameterRegistry& registry, OptimizerSettings& settings, const std::string& prefix)
{
    registry.addInt(&settings.cg_line_search_type, prefix + ".cg_line_search_type");
    registry.addInt(&settings.cg_iter_for_restart, prefix + ".cg_iter_for_restart");
    registry.addInt(&settings.cg_min_iter, prefix + ".cg_min_iter");
    registry.addInt(&settings.cg_max_iter, prefix + ".cg_max_iter");
    registry.addInt(&settings.cg_knock_out_count_down, prefix + ".cg_knock_out_count_down");
    registry.addInt(&settings.cg_use_eps_from_step, prefix + ".cg_use_eps_from_step");
    registry.addInt(&settings.cg_quad_line_srch_max_iter, prefix + ".cg_quad_line_srch_max_iter");
    registry.addDouble(&settings.cg_min_eps, prefix + ".cg_min_eps");
    registry.addDouble(&settings.cg_max_eps, prefix + ".cg_max_eps");
    registry.addDouble(&settings.cg_step_fraction, prefix + ".cg_step_fraction");
    registry.addDouble(&settings.cg_rel_tol, prefix + ".cg_rel_tol");
    registry.addDouble(&settings.cg_abs_tol, prefix + ".cg_abs_tol");
    registry.addDouble(&settings.cg_quad_line_srch_rel_tol, prefix + ".cg_quad_line_srch_rel_tol");
    registry.addDouble(&settings.cg_max_step_size, prefix + ".cg_max_step_size");
    registry.addInt(&settings.cg_num_blind_steps, prefix + ".cg_num_blind_steps");
    registry.addInt(&settings.cg_num_seeing_steps, prefix + ".cg_num_seeing_steps");
    registry.addDouble(&settings.cg_blind_blend_latest, prefix + ".cg_blind_blend_latest");
}
